// Code page 437 and its way to a UTF-8 terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The Unicode character that a byte shows as. Control codes have pictures of their own.
char16_t glyph(char byte);
void append_glyph(std::string& utf8, char byte);

// The byte that shows as this character, if the code page has it.
std::optional<char> byte_for_glyph(char32_t character);

// How many bytes the UTF-8 sequence has that begins with this one; 1 when it begins none.
int utf8_length(char lead);
// The character of one whole sequence of several bytes, or nothing when it is malformed.
std::optional<char32_t> decode_utf8(std::string_view sequence);

// The text made safe for a terminal line: printable UTF-8 (a host's file name) stays as it is,
// and every other byte becomes its glyph.
std::string printable(std::string_view text);

}  // namespace dos
