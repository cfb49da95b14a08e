#include "platform/screen/keys.h"

namespace screen {
namespace {

constexpr struct {
  int first_scan_code;
  std::string_view plain, shifted;
} kKeyboardRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};

int scan_code_for(char character) {
  for (const auto& row : kKeyboardRows) {
    for (const std::string_view keys : {row.plain, row.shifted}) {
      const size_t place = keys.find(character);
      if (place != keys.npos) return row.first_scan_code + static_cast<int>(place);
    }
  }
  return 0;
}

}  // namespace

KeyWord key_for(char character) {
  for (const KeyWord key : {kEsc, kBackspace, kTab, kEnter}) {
    if (character_of(key) == character) return key;
  }
  const auto code = static_cast<unsigned char>(character);
  const char cap = code < ' ' ? static_cast<char>(code + '@') : character;
  return static_cast<KeyWord>(scan_code_for(cap) << 8 | code);
}

KeyWord alt_key_for(char character) { return static_cast<KeyWord>(scan_code_for(character) << 8); }

}  // namespace screen
