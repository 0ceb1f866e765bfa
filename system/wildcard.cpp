#include "wildcard.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cp852.hpp"

namespace sys {
namespace {

bool only_dots_from(std::string_view text, std::size_t pos) {
  return text.find_first_not_of('.', pos) == std::string_view::npos;
}

// The pattern as the Windows file search turns it before matching:
// "?" becomes DosQm; "*" before a dot becomes DosStar; a dot before "?" or
// "*", and a dot in the run of dots that ends the pattern, becomes DosDot.
std::vector<WildcardPattern::Token> translate(std::string_view pattern) {
  using Op = WildcardPattern::Op;
  std::vector<WildcardPattern::Token> out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '?') {
      out.push_back({Op::DosQm, 0});
    } else if (c == '*') {
      // A run of plain stars matches what one does.
      if (next != '.' && !out.empty() && out.back().op == Op::Star) continue;
      out.push_back({next == '.' ? Op::DosStar : Op::Star, 0});
    } else if (c == '.' && (next == '?' || next == '*' || only_dots_from(pattern, i))) {
      out.push_back({Op::DosDot, 0});
    } else {
      out.push_back({Op::Literal, cp852::upper(static_cast<std::uint8_t>(c))});
    }
  }
  return out;
}

}  // namespace

WildcardPattern::WildcardPattern(std::string_view pattern)
    : tokens_(translate(pattern)), states_(tokens_.size() + 1), next_(tokens_.size() + 1) {
  while (literal_prefix_ < tokens_.size() && tokens_[literal_prefix_].op == Op::Literal) ++literal_prefix_;
}

// The tokens are the states of an automaton that reads the name once; state
// tokens_.size() is the match. No recursion, so no pattern can exhaust the
// stack, and the work is bounded by pattern length times name length.
bool WildcardPattern::matches(std::string_view name) const {
  // Most names of a directory already differ in the pattern's literal start.
  if (name.size() < literal_prefix_) return false;
  for (std::size_t i = 0; i < literal_prefix_; ++i)
    if (cp852::upper(static_cast<std::uint8_t>(name[i])) != tokens_[i].ch) return false;
  const std::size_t last_dot = name.rfind('.');
  std::fill(states_.begin(), states_.end(), 0);
  states_[0] = 1;
  close(states_, name, 0);
  for (std::size_t n = 0; n < name.size(); ++n) {
    std::fill(next_.begin(), next_.end(), 0);
    bool any = false;
    const auto c = cp852::upper(static_cast<std::uint8_t>(name[n]));
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
      if (states_[t] == 0) continue;
      const Token& tok = tokens_[t];
      std::size_t to = t;
      bool moves = false;
      switch (tok.op) {
        case Op::Literal:
          moves = c == tok.ch;
          to = t + 1;
          break;
        case Op::Star: moves = true; break;
        case Op::DosStar:
          // Any character but the name's last dot.
          moves = !(c == '.' && n == last_dot);
          break;
        case Op::DosQm:
          moves = c != '.';
          to = t + 1;
          break;
        case Op::DosDot:
          moves = c == '.';
          to = t + 1;
          break;
      }
      if (moves) {
        next_[to] = 1;
        any = true;
      }
    }
    if (!any) return false;
    states_.swap(next_);
    close(states_, name, n + 1);
  }
  return states_[tokens_.size()] != 0;
}

// Adds the states reached without reading a character at position n.
void WildcardPattern::close(std::vector<char>& states, std::string_view name, std::size_t n) const {
  const bool at_end = n == name.size();
  for (std::size_t t = 0; t < tokens_.size(); ++t) {
    if (states[t] == 0) continue;
    bool empty = false;
    switch (tokens_[t].op) {
      case Op::Literal: break;
      case Op::Star:
      case Op::DosStar: empty = true; break;
      case Op::DosQm: empty = at_end || name[n] == '.'; break;
      case Op::DosDot: empty = at_end; break;
    }
    if (empty) states[t + 1] = 1;
  }
}

bool wildcard_match(std::string_view pattern, std::string_view name) { return WildcardPattern(pattern).matches(name); }

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

}  // namespace sys
