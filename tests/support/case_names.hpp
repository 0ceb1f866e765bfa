// Readable names for the cases of a parameterized test, made from each
// case's own text (UTF-8): its letters and digits kept, the Hungarian
// accented letters as their plain ones, every other run of characters one
// "_", and the case's number after it, so that no two cases share a name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

inline std::string case_name(std::string_view text, std::size_t index) {
  static constexpr std::string_view kAccented[][2] = {
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ö", "o"}, {"ő", "o"}, {"ú", "u"}, {"ü", "u"}, {"ű", "u"},
      {"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ö", "O"}, {"Ő", "O"}, {"Ú", "U"}, {"Ü", "U"}, {"Ű", "U"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
      ++i;
      continue;
    }
    bool letter = false;
    for (const auto& pair : kAccented) {
      if (text.substr(i, pair[0].size()) != pair[0]) continue;
      out += pair[1];
      i += pair[0].size();
      letter = true;
      break;
    }
    if (letter) continue;
    if (!out.empty() && out.back() != '_') out += '_';
    ++i;
  }
  if (!out.empty() && out.back() != '_') out += '_';
  return out + std::to_string(index);
}

// The name generator of INSTANTIATE_TEST_SUITE_P for a test whose case
// `describe` turns into a text.
template <typename Describe>
auto named_by(Describe describe) {
  return [describe](const auto& info) { return case_name(describe(info.param), info.index); };
}

}  // namespace testing_support
