#include "platform/screen/key_decoder.h"

#include <algorithm>
#include <span>
#include <string>

#include "platform/dos/code_page.h"
#include "platform/dos/text.h"

namespace screen {
namespace {

constexpr char kEscape = '\x1B';

constexpr KeyWord function_key(int number) {
  return static_cast<KeyWord>(number <= 10 ? kF1 + (number - 1) * 256
                                           : 0x8500 + (number - 11) * 256);
}

struct Ending {
  int code;
  KeyWord key;
};

// ESC [ or ESC O, then a letter.
constexpr Ending kLetterEndings[] = {
    {'A', kUp},
    {'B', kDown},
    {'C', kRight},
    {'D', kLeft},
    {'H', kHome},
    {'F', kEnd},
    {'M', kEnter},
    {'Z', kBackTab},
    {'P', function_key(1)},
    {'Q', function_key(2)},
    {'R', function_key(3)},
    {'S', function_key(4)},
};

// ESC [, a number, then ~.
constexpr Ending kNumberEndings[] = {
    {1, kHome},
    {2, kIns},
    {3, kDel},
    {4, kEnd},
    {5, kPgUp},
    {6, kPgDn},
    {7, kHome},
    {8, kEnd},
    {11, function_key(1)},
    {12, function_key(2)},
    {13, function_key(3)},
    {14, function_key(4)},
    {15, function_key(5)},
    {17, function_key(6)},
    {18, function_key(7)},
    {19, function_key(8)},
    {20, function_key(9)},
    {21, function_key(10)},
    {23, function_key(11)},
    {24, function_key(12)},
};

std::optional<KeyWord> look_up(std::span<const Ending> endings, int code) {
  const auto found = std::ranges::find(endings, code, &Ending::code);
  return found == endings.end() ? std::nullopt : std::optional(found->key);
}

bool is_parameter(char byte) { return byte >= ' ' && byte < '@'; }

}  // namespace

std::optional<KeyWord> KeyDecoder::read_key() {
  while (const std::optional<char> byte = next_byte(Wait::kForever)) {
    if (*byte == '\n') return kEnter;  // typed ahead, before the terminal was raw
    if (*byte == '\x7F') return kBackspace;
    const bool ascii = static_cast<unsigned char>(*byte) < 0x80;
    if (ascii && *byte != kEscape) return key_for(*byte);
    if (const auto key = ascii ? after_escape() : multibyte_character(*byte)) return key;
  }
  return std::nullopt;
}

std::optional<char> KeyDecoder::next_byte(Wait wait) {
  return held_ ? std::exchange(held_, std::nullopt) : source_(wait);
}

std::optional<KeyWord> KeyDecoder::after_escape() {
  const std::optional<char> byte = next_byte(Wait::kBriefly);
  if (!byte) return kEsc;
  if (*byte == '[' || *byte == 'O') return sequence(*byte);
  if (*byte >= ' ') return alt_key_for(*byte);
  held_ = byte;
  return kEsc;
}

std::optional<KeyWord> KeyDecoder::sequence(char introducer) {
  std::optional<char> byte = next_byte(Wait::kBriefly);
  if (!byte) return alt_key_for(introducer);
  if (*byte == '[') {  // the Linux console's F1 to F5
    const int number = next_byte(Wait::kBriefly).value_or(0) - 'A' + 1;
    return number >= 1 && number <= 5 ? std::optional(function_key(number)) : std::nullopt;
  }
  int number = 0;
  for (; byte && dos::is_digit(*byte); byte = next_byte(Wait::kBriefly)) {
    number = std::min(number * 10 + (*byte - '0'), 1000);
  }
  while (byte && is_parameter(*byte)) byte = next_byte(Wait::kBriefly);  // Shift, Ctrl, Alt
  if (!byte) return std::nullopt;
  if (*byte == kEscape) held_ = byte;
  return *byte == '~' ? look_up(kNumberEndings, number) : look_up(kLetterEndings, *byte);
}

std::optional<KeyWord> KeyDecoder::multibyte_character(char lead) {
  std::string bytes(1, lead);
  while (std::ssize(bytes) < dos::utf8_length(lead)) {
    const std::optional<char> byte = next_byte(Wait::kBriefly);
    if (!byte || (*byte & 0xC0) != 0x80) {
      held_ = byte;
      return std::nullopt;
    }
    bytes += *byte;
  }
  const std::optional<char> character = dos::byte_for_glyph(dos::decode_utf8(bytes).value_or(0));
  return character ? std::optional(key_for(*character)) : std::nullopt;
}

}  // namespace screen
