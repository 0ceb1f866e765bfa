// The launcher's own texts, in code page 852.
#pragma once

#include <string_view>

#include "cp852.hpp"

namespace launcher::texts {

using namespace cp852::literals;

// Holds the launcher's fixed texts as code page 852 bytes, converted from UTF-8 at compile time by
// the _cp literal; a character that the code page lacks fails the build.
inline constexpr std::string_view kTitleStart = "Ügyviteli programok indítása - "_cp;
inline constexpr std::string_view kTitleEnd = ": meghajtó (32 bites)"_cp;
inline constexpr std::string_view kFontName = "Lucida Console"_cp;
inline constexpr std::string_view kMenuColours = "N/W,N/BG,,,N/W*"_cp;
inline constexpr std::string_view kNoProgramsStart = "A "_cp;
inline constexpr std::string_view kNoProgramsEnd = ": meghajtón nincsenek indítható ügyviteli programok!"_cp;
// Appended last to the main menu with its "0" already in place, so it is never renumbered.
inline constexpr std::string_view kExitLabel = "0 - Kilépés"_cp;
inline constexpr std::string_view kBackLabel = "0 - Vissza"_cp;
inline constexpr std::string_view kNotFound = " nem található!"_cp;
inline constexpr std::string_view kNumberSeparator = " - "_cp;
// The line that an unexpected error leaves, followed by what it was.
inline constexpr std::string_view kInternalError = "launcher: belső hiba miatt leállt: "_cp;

inline constexpr std::string_view kPayrollLabel = "Bérszámfejtés "_cp;
// The listing pattern given to list_files; its two "?" stand where the year's two digits fall,
// bytes 4 and 5 of each name.
inline constexpr std::string_view kPayrollListing = "\\pelk\\pelk??.exe"_cp;
inline constexpr std::string_view kPayrollBatchProbe = "\\qz??.bat"_cp;
// This marker and kTaxDataMarker are command values, not paths: main_menu_loop matches them with
// begins_with and opens a sub-menu instead of calling the interpreter.
inline constexpr std::string_view kPayrollMarker = "REGIBER"_cp;

// Ends in "20" so that a two-digit year completes a four-digit year.
inline constexpr std::string_view kTaxDataLabel = "Szja adatsz. 20"_cp;
inline constexpr std::string_view kTaxDataMarker = "REGIMOR"_cp;
// Its six bytes plus two year digits give the year-directory length used in year_paths.cpp.
inline constexpr std::string_view kTaxDataCommandStart = "\\MORSA"_cp;

}  // namespace launcher::texts
