// The command line that makes the command interpreter (cmd.exe) run exactly
// one batch file, whatever characters its path holds.
//
// cmd reads the text after /c as a command line of its own: "&", "|", "<",
// ">", "^", "(", ")" split or redirect it, and a blank, ",", ";" or "=" ends
// the command's name; between double quotes all of these are plain
// characters. So the path goes between quotes, and /s makes cmd strip just
// the outer pair of quotes around the whole text, leaving the path quoted:
//
//   "<interpreter>" /v:off /s /c ""<path>""
//
// Two things quotes do not stop. "%NAME%" is replaced by the variable's value
// on the command line, inside quotes too, whenever NAME is set (by the
// environment, by cmd itself as with %CD% and %RANDOM%, or by an AutoRun
// command); only a text with at most one "%" can hold no such pair, so a text
// with two or more is refused. "!NAME!" is expanded the same way when delayed
// expansion is on, which the registry can make the default: /v:off turns it
// off. A double quote would end the quoting, "*" and "?" would make the path
// a pattern, and control characters end or break the line: a text with any of
// these is refused too. None of them can be part of a Windows file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sys::win32 {

// The whole command line for `interpreter` (its path) to run `command` (code
// page 852), or nothing when no command line can make sure that the one file
// it names runs.
std::optional<std::wstring> interpreter_command_line(std::wstring_view interpreter, std::string_view command);

// Why a command is refused, or nothing when it is safe.
std::optional<std::string_view> refusal_reason(std::string_view command);

}  // namespace sys::win32
