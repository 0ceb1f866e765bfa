# The same sources as a Windows 64-bit build: x86_64-w64-mingw32. Used to run
# the Windows tests under Wine on hosts that cannot execute 32-bit x86 code.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
