#pragma once

#include <bitset>
#include <string>

#include "table_store/direct_screen.h"

namespace store {

class CharSet {
 public:
  CharSet(std::initializer_list<char> members) : CharSet(std::string(members)) {}
  explicit CharSet(std::string_view members);
  static CharSet Range(char first, char last);

  bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

 private:
  std::bitset<256> members_;
};

// The editor's keys as control characters; typing the control character does the same.
inline constexpr char kKeyHome = 0x01, kKeyPgDn = 0x03, kKeyRight = 0x04, kKeyUp = 0x05;
inline constexpr char kKeyEnd = 0x06, kKeyDel = 0x07, kKeyBackspace = 0x08, kKeyEnter = 0x0D;
inline constexpr char kKeyPgUp = 0x12, kKeyLeft = 0x13, kKeyDown = 0x18, kKeyCutToEnd = 0x19;
inline constexpr char kKeyEsc = 0x1B, kKeyRubOut = 0x7F;

// The store's falling error tone.
void Beep(Kit& kit);

// Waits for a key and gives it as one character; 0 for an extended key that means nothing here.
char ReadEditKey(Kit& kit);

// Edits one line in a field of fixed width, always in insert mode.
class LineEditor {
 public:
  explicit LineEditor(Kit& kit) : kit_(kit) {}

  Attribute EditAttr = screen::kGreyOnBlack;
  char PadChar = ' ';
  bool UpperEntry = false;
  bool AutoAdvance = false;  // typing into the last position ends the entry like Enter
  CharSet EditExitKeys = {kKeyPgDn, kKeyUp, kKeyEnter, kKeyPgUp, kKeyDown, kKeyEsc};

  // Returns the exit key; Esc undoes nothing. The text "0" starts as an empty field. Of a text
  // longer than the field the beginning is offered, and the rest is lost only by an edit.
  char EditLine(std::string& text, const CharSet& accepted, int width, int column, int row);

 protected:
  Kit& kit_;
};

}  // namespace store
