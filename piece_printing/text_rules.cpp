/*
 * Cuts, trims, joins and compares texts, turning positions that count from 1 into the zero-based
 * ones of the standard library. Slices outside a text come back empty or shortened, while a joined
 * text that is too long throws.
 */
#include "piece_printing/text_rules.h"

#include <algorithm>

#include "piece_printing/run_end.h"
#include "platform/dos/text.h"

namespace plotprep {

std::string join_text(std::initializer_list<std::string_view> parts) {
  constexpr int kLongestText = 254;
  std::string text;
  for (const std::string_view part : parts) text += part;
  if (text_length(text) > kLongestText) {
    throw RuntimeError(kTextTooLong, "The file name and the printer codes together are too long");
  }
  return text;
}

std::string trim_leading(std::string_view text) {
  return std::string(dos::strip_front(text, " \t"));
}

std::string trim_trailing(std::string_view text) { return std::string(dos::strip_back(text)); }

// Text made up of only blanks and tabs becomes empty, though a tab after the last word stays.
std::string trim_both(std::string_view text) { return trim_leading(trim_trailing(text)); }

std::string text_slice(std::string_view text, int start, int count) {
  if (start < 1 || start > text_length(text)) return {};
  return std::string(text.substr(start - 1, count < 0 ? text.npos : count));
}

std::string text_right(std::string_view text, int count) {
  // The clamp keeps the start inside the text: from "abc", a count of 5 takes all three characters
  // and -1 takes none.
  return std::string(text.substr(text_length(text) - std::clamp(count, 0, text_length(text))));
}

std::string text_of_bytes(std::string_view bytes) {
  return std::string(bytes.substr(0, bytes.find('\0')));
}

int text_find(std::string_view needle, std::string_view text) {
  const size_t index = needle.empty() ? text.npos : text.find(needle);
  return index == text.npos ? 0 : static_cast<int>(index) + 1;
}

bool text_equal(std::string_view left, std::string_view right) {
  // The order of the operands matters: a blank on the left equals an empty right, but not the
  // reverse.
  return left.empty() ? right.empty() : dos::strip_back(left) == dos::strip_back(right);
}

std::string char_text(int code) { return text_of_bytes(std::string(1, static_cast<char>(code))); }

std::string upper_ascii(std::string_view text) { return dos::upper(text); }

}  // namespace plotprep
