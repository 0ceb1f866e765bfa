#include "wildcard.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cp852.hpp"

namespace sys {
namespace {

// The pattern as the Windows file search turns it before matching:
// "?" becomes DosQm; "*" before a dot becomes DosStar; a dot before "?" or
// "*", and a dot in the run of dots that ends the pattern, becomes DosDot.
enum class Op { Literal, Star, DosStar, DosQm, DosDot };

struct Token {
  Op op;
  std::uint8_t ch;
};

bool only_dots_from(std::string_view text, std::size_t pos) {
  return text.find_first_not_of('.', pos) == std::string_view::npos;
}

std::vector<Token> translate(std::string_view pattern) {
  std::vector<Token> out;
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

// The tokens as the states of an automaton that reads the name once; state
// tokens.size() is the match. No recursion, so no pattern can exhaust the
// stack, and the work is bounded by pattern length times name length.
class Matcher {
 public:
  Matcher(std::string_view pattern, std::string_view name)
      : tokens_(translate(pattern)), name_(cp852::upper(name)), last_dot_(name_.rfind('.')) {}

  bool run() {
    std::vector<char> states(tokens_.size() + 1, 0);
    std::vector<char> next(states.size(), 0);
    states[0] = 1;
    close(states, 0);
    for (std::size_t n = 0; n < name_.size(); ++n) {
      std::fill(next.begin(), next.end(), 0);
      bool any = false;
      const auto c = static_cast<std::uint8_t>(name_[n]);
      for (std::size_t t = 0; t < tokens_.size(); ++t) {
        if (states[t] == 0) continue;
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
            moves = !(c == '.' && n == last_dot_);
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
          next[to] = 1;
          any = true;
        }
      }
      if (!any) return false;
      states.swap(next);
      close(states, n + 1);
    }
    return states[tokens_.size()] != 0;
  }

 private:
  // Adds the states reached without reading a character at position n.
  void close(std::vector<char>& states, std::size_t n) const {
    const bool at_end = n == name_.size();
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
      if (states[t] == 0) continue;
      bool empty = false;
      switch (tokens_[t].op) {
        case Op::Literal: break;
        case Op::Star:
        case Op::DosStar: empty = true; break;
        case Op::DosQm: empty = at_end || name_[n] == '.'; break;
        case Op::DosDot: empty = at_end; break;
      }
      if (empty) states[t + 1] = 1;
    }
  }

  std::vector<Token> tokens_;
  std::string name_;
  std::size_t last_dot_;
};

}  // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) { return Matcher(pattern, name).run(); }

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

}  // namespace sys
