// Windows' matching of a file name against a wildcard pattern, letter case
// ignored (code page 852 upper-casing).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sys {

// A pattern turned once into the form that the matching reads, for matching
// many names.
class WildcardPattern {
 public:
  explicit WildcardPattern(std::string_view pattern);
  // Whether `name` (code page 852, any letter case) matches.
  bool matches(std::string_view name) const;

  enum class Op { Literal, Star, DosStar, DosQm, DosDot };
  struct Token {
    Op op;
    std::uint8_t ch;  // a Literal's upper-cased byte
  };

 private:
  void close(std::vector<char>& states, std::string_view name, std::size_t n) const;

  std::vector<Token> tokens_;
  std::size_t literal_prefix_ = 0;  // the tokens before the first wildcard
  // The automaton's states, kept between names.
  mutable std::vector<char> states_;
  mutable std::vector<char> next_;
};

// "*" matches any run of characters; "?" any one character but a dot, and
// also none before a dot or at the end of the name; a "*" before a dot stops
// short of the name's last dot; a dot before "?" or "*", or at the end of the
// pattern, also matches the end of the name (so "*.*" is every name and "*."
// the names without a dot), as the Windows file search has it.
bool wildcard_match(std::string_view pattern, std::string_view name);
bool has_wildcards(std::string_view text);

}  // namespace sys
