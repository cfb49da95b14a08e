// Texts of 8-bit characters. Only the blank is white space, and only a-z and A-Z have a case.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/dos/text.h"

namespace store {

inline constexpr int kLongestText = 255;

inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

inline std::string TrimLeft(std::string_view text) { return std::string(dos::strip_front(text)); }
inline std::string TrimRight(std::string_view text) { return std::string(dos::strip_back(text)); }
inline std::string UpperCase(std::string_view text) { return dos::upper(text); }
inline std::string LowerCase(std::string_view text) { return dos::lower(text); }

inline std::string Replicate(char character, int count) {
  return std::string(std::clamp(count, 0, kLongestText), character);
}

// Cut or padded with blanks to the width.
inline std::string PadRight(std::string_view text, int width) {
  std::string result(text);
  result.resize(std::clamp(width, 0, kLongestText), ' ');
  return result;
}

inline std::string IfStr(bool flag, std::string_view a, std::string_view b) {
  return std::string(flag ? a : b);
}

}  // namespace store
