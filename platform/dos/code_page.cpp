/*
 * Translates between the single bytes of a DOS code page and Unicode, using one table in which the
 * value of a byte is the index of its character. Text that mixes both forms goes through
 * printable, which keeps whole UTF-8 sequences and turns the remaining bytes into glyphs.
 */
#include "platform/dos/code_page.h"

namespace dos {
namespace {

constexpr std::u16string_view kGlyphs =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

constexpr char32_t kFirstPrintableBeyondAscii = 0xA0;

}  // namespace

// A plain char may be signed, and a byte from 0x80 up would then be a negative index.
char16_t glyph(char byte) { return kGlyphs[static_cast<unsigned char>(byte)]; }

void append_glyph(std::string& utf8, char byte) {
  const char16_t c = glyph(byte);
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
    return;
  }
  if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | c >> 6);
  } else {
    utf8 += static_cast<char>(0xE0 | c >> 12);
    utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (c & 0x3F));
}

std::optional<char> byte_for_glyph(char32_t character) {
  // Starts at the blank, so the glyphs of the control codes are not found.
  for (size_t byte = ' '; byte < kGlyphs.size(); ++byte) {
    if (kGlyphs[byte] == character) return static_cast<char>(byte);
  }
  return std::nullopt;
}

int utf8_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte < 0xC2 || byte > 0xF4) return 1;
  return byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

std::optional<char32_t> decode_utf8(std::string_view sequence) {
  const int length = utf8_length(sequence.front());
  if (length == 1 || std::ssize(sequence) != length) return std::nullopt;
  // Masks off the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t character = sequence.front() & (0x7F >> length);
  for (const char byte : sequence.substr(1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  return character;
}

std::string printable(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    // A sequence cut short by the end of the text fails to decode, and its bytes are then shown
    // one by one.
    const std::string_view sequence = text.substr(0, utf8_length(text.front()));
    if (decode_utf8(sequence).value_or(0) >= kFirstPrintableBeyondAscii) {
      result += sequence;
      text.remove_prefix(sequence.size());
    } else {
      append_glyph(result, text.front());
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace dos
