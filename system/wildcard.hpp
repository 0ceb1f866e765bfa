// Windows' matching of a file name against a wildcard pattern, letter case
// ignored (code page 852 upper-casing).
#pragma once

#include <string_view>

namespace sys {

// "*" matches any run of characters; "?" any one character but a dot, and
// also none before a dot or at the end of the name; a "*" before a dot stops
// short of the name's last dot; a dot before "?" or "*", or at the end of the
// pattern, also matches the end of the name (so "*.*" is every name and "*."
// the names without a dot), as the Windows file search has it.
bool wildcard_match(std::string_view pattern, std::string_view name);
bool has_wildcards(std::string_view text);

}  // namespace sys
