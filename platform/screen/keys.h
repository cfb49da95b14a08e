#pragma once

#include <cstdint>
#include <string_view>

namespace screen {

// Scan code x 256 + character. Extended keys, such as the arrows, have the character 0.
using KeyWord = uint16_t;

constexpr char character_of(KeyWord key) { return static_cast<char>(key & 0xFF); }
constexpr uint8_t scan_code_of(KeyWord key) { return static_cast<uint8_t>(key >> 8); }

inline constexpr KeyWord kEsc = 0x011B, kBackspace = 0x0E08, kTab = 0x0F09, kEnter = 0x1C0D;
inline constexpr KeyWord kHome = 0x4700, kUp = 0x4800, kPgUp = 0x4900, kLeft = 0x4B00;
inline constexpr KeyWord kRight = 0x4D00, kEnd = 0x4F00, kDown = 0x5000, kPgDn = 0x5100;
inline constexpr KeyWord kIns = 0x5200, kDel = 0x5300, kBackTab = 0x0F00, kF1 = 0x3B00;

// The key that types a character on a US keyboard; control codes are Ctrl with a letter.
KeyWord key_for(char character);
// Alt with the key of that character.
KeyWord alt_key_for(char character);

}  // namespace screen
