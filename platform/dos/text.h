// Text of 8-bit characters in code page 437.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_control(char c) { return (c >= 0 && c < ' ') || c == '\x7F'; }

// Only a-z and A-Z have a case.
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool is_letter(char c) { return upper(c) != lower(c); }
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The text without any of `unwanted` at that end.
std::string_view strip_front(std::string_view text, std::string_view unwanted = " ");
std::string_view strip_back(std::string_view text, std::string_view unwanted = " ");
std::string_view strip(std::string_view text, std::string_view unwanted = " ");

// Filled on the left to at least `width` characters.
std::string pad_left(std::string_view text, size_t width, char filler = ' ');

// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace dos
