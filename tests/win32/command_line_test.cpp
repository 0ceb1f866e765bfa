// The command line that runs one batch file through cmd.exe: its shape, and
// which command texts are refused because no quoting can keep cmd from
// reading them as something else.
#include "command_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cp852.hpp"

namespace {

using namespace cp852::literals;
using sys::win32::interpreter_command_line;

constexpr wchar_t kCmd[] = L"C:\\windows\\system32\\cmd.exe";

TEST(InterpreterCommandLine, QuotesThePathTwiceAfterSlashS) {
  const struct {
    std::string_view command;
    std::wstring_view line;
  } cases[] = {
      {"\\FALVONI.BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\FALVONI.BAT"")"},
      {"\\QZa&.BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\QZa&.BAT"")"},
      {"\\QZ(1).BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\QZ(1).BAT"")"},
      {"\\MORSA23\\MORSA23.BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\MORSA23\MORSA23.BAT"")"},
      {"\\Q Z;,=^!|<>.BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\Q Z;,=^!|<>.BAT"")"},
      {"\\QZ%1.BAT", LR"("C:\windows\system32\cmd.exe" /v:off /s /c ""\QZ%1.BAT"")"},
  };
  for (const auto& c : cases) {
    const auto line = interpreter_command_line(kCmd, c.command);
    ASSERT_TRUE(line.has_value()) << c.command;
    EXPECT_EQ(*line, c.line) << c.command;
  }
}

TEST(InterpreterCommandLine, ConvertsTheCommandFromCodePage852) {
  const auto line = interpreter_command_line(L"cmd.exe", "\\BÉR\\ŐSZ.BAT"_cp);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, L"\"cmd.exe\" /v:off /s /c \"\"\\B\u00C9R\\\u0150SZ.BAT\"\"");
}

TEST(InterpreterCommandLine, RefusesWhatCmdWouldReadAsSomethingElse) {
  const std::string_view refused[] = {
      "",                     // names nothing
      "\\QZ%PATH%.BAT",       // a variable's value in place of its name
      "\\QZ%%.BAT",           // two percent signs: a pair, whatever lies between
      "\\Q%Z\\%X.BAT",        // the pair spans a backslash: still a pair
      "\\QZ\".BAT",           // ends the quoting
      "\\QZ\" & x \".BAT",    // ... and lets the rest loose
      "\\QZ*.BAT",            // a pattern, not a name
      "\\QZ?.BAT",            // the same; Wine shows names it cannot map so
      "\\QZ\n.BAT",           // ends the command line
      "\\QZ\r.BAT",           // ... or cuts it
      "\\QZ\t.BAT",           // no file name holds a control character
  };
  for (std::string_view command : refused) {
    EXPECT_FALSE(interpreter_command_line(kCmd, command).has_value()) << '"' << command << '"';
    EXPECT_TRUE(sys::win32::refusal_reason(command).has_value()) << '"' << command << '"';
  }
}

TEST(InterpreterCommandLine, RefusesAnInterpreterPathThatWouldBreakTheQuotes) {
  EXPECT_FALSE(interpreter_command_line(L"", "\\A.BAT").has_value());
  EXPECT_FALSE(interpreter_command_line(L"C:\\x\" /c \"evil.bat", "\\A.BAT").has_value());
  EXPECT_TRUE(interpreter_command_line(L"C:\\A&B\\cmd.exe", "\\A.BAT").has_value());
}

}  // namespace
