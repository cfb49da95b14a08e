// plotprep's text operations. Positions count from 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plotprep {

// The parts in a row. A result of 255 characters or more is a fatal run-time error.
std::string join_text(std::initializer_list<std::string_view> parts);

// Drops blanks and tabs.
std::string trim_leading(std::string_view text);
// Drops blanks; a tab stays.
std::string trim_trailing(std::string_view text);
std::string trim_both(std::string_view text);
inline bool is_blank(std::string_view text) { return trim_both(text).empty(); }

// Empty when `start` lies outside the text. A negative count takes the rest.
std::string text_slice(std::string_view text, int start, int count);
// What a variable of that size keeps of the text.
inline std::string cut_to(std::string_view text, int size) { return text_slice(text, 1, size); }
std::string text_right(std::string_view text, int count);
// Bytes from a file as a text, which ends before the first NUL.
std::string text_of_bytes(std::string_view bytes);

// The first position of `needle`; 0 when there is none or it is empty.
int text_find(std::string_view needle, std::string_view text);
inline bool text_contains(std::string_view needle, std::string_view text) {
  return text_find(needle, text) > 0;
}

// Trailing blanks do not count, except that an empty `left` equals only an empty `right`.
bool text_equal(std::string_view left, std::string_view right);

inline int text_length(std::string_view text) { return static_cast<int>(text.size()); }
inline std::string blanks(int count) { return std::string(count, ' '); }
// The character of that code modulo 256; empty for 0.
std::string char_text(int code);
std::string upper_ascii(std::string_view text);

}  // namespace plotprep
