/*
 * Edits a one-line field on the screen, key by key. EditLine works on a Line, which is a copy of
 * the caller's text with a cursor. ReadEditKey turns each keystroke into one character, which is
 * inserted if it is accepted and otherwise applied as a command, and the field is redrawn. Only
 * after an exit key does an edited copy go back to the caller.
 */
#include "table_store/line_editor.h"

#include "table_store/strings.h"

namespace store {
namespace {

constexpr struct {
  kit::KeyWord key;
  char character;
} kExtendedKeys[] = {
    {screen::kHome, kKeyHome}, {screen::kUp, kKeyUp},       {screen::kPgUp, kKeyPgUp},
    {screen::kLeft, kKeyLeft}, {screen::kRight, kKeyRight}, {screen::kEnd, kKeyEnd},
    {screen::kDown, kKeyDown}, {screen::kPgDn, kKeyPgDn},   {screen::kDel, kKeyDel},
};

struct ExtendedKey {
  char character;  // the scan code of an extended key
  bool extended;
};

ExtendedKey ReadKeyExt(Kit& kit) {
  // A zero character announces an extended key, whose scan code comes with a second read.
  const char character = kit.ReadKeyChar();
  return character != 0 ? ExtendedKey{character, false} : ExtendedKey{kit.ReadKeyChar(), true};
}

// A text and the number of its characters before the cursor. Both operations return false for a
// key that deserves a beep.
struct Line {
  std::string text;
  int width;
  int pos = 0;

  bool Insert(char character) {
    if (pos == width) return false;
    // A full field makes room by dropping its last character: with width 3, "abc" and the cursor
    // after the a, typing x gives "axb".
    if (Length(text) == width) text.pop_back();
    text.insert(text.begin() + pos++, character);
    return true;
  }

  bool Apply(char key) {
    switch (key) {
      case kKeyBackspace:
      case kKeyRubOut:
        if (pos == 0) return false;
        text.erase(--pos, 1);
        break;
      case kKeyLeft:
        if (pos == 0) return false;
        --pos;
        break;
      case kKeyRight:
        if (pos == Length(text)) return false;
        ++pos;
        break;
      case kKeyDel:
        // At the end of the text this erases nothing and does not beep, since erase accepts a
        // position equal to the length.
        text.erase(pos, 1);
        break;
      case kKeyCutToEnd:
        text.erase(pos);
        break;
      case kKeyHome:
        pos = 0;
        break;
      case kKeyEnd:
        pos = Length(text);
        break;
    }
    return true;
  }
};

}  // namespace

CharSet::CharSet(std::string_view members) {
  for (const unsigned char member : members) members_.set(member);
}

CharSet CharSet::Range(char first, char last) {
  std::string members;
  // The counter is an int because a char could not pass the highest char value, and the loop would
  // not end.
  for (int member = first; member <= last; ++member) members += static_cast<char>(member);
  return CharSet(members);
}

void Beep(Kit& kit) {
  kit.SoundOn(1500);
  kit.DelayMs(75);
  kit.SoundOn(1000);
  kit.DelayMs(100);
  kit.SoundOff();
}

char ReadEditKey(Kit& kit) {
  const auto [character, extended] = ReadKeyExt(kit);
  if (!extended) return character;
  for (const auto& known : kExtendedKeys) {
    if (screen::scan_code_of(known.key) == static_cast<uint8_t>(character)) return known.character;
  }
  return 0;
}

char LineEditor::EditLine(std::string& text, const CharSet& accepted, int width, int column,
                          int row) {
  // The caller's own text is cleared, so even an immediate Esc leaves it empty.
  if (text == "0") text.clear();
  Line line{text.substr(0, width), width};
  const auto draw = [&] {
    WriteAt(kit_, row, column, EditAttr, line.text + Replicate(PadChar, width - Length(line.text)));
    kit_.MoveCursor(column + line.pos, row);
  };
  ShowCursor(kit_);
  kit_.CurrentAttr = EditAttr;
  draw();
  char key;
  bool edited = false;
  do {
    key = ReadEditKey(kit_);
    // Raised before the test, so a set of capitals also accepts small letters.
    if (UpperEntry) key = dos::upper(key);
    if (!accepted.contains(key)) {
      if (!line.Apply(key)) Beep(kit_);
    } else if (line.Insert(key)) {
      if (AutoAdvance && line.pos == width) key = kKeyEnter;
    } else if (!AutoAdvance) {
      Beep(kit_);
    }
    // Once set, this stays set: a change that is typed and then taken back still cuts a longer
    // text to the field.
    edited |= line.text != text.substr(0, width);
    draw();
  } while (!EditExitKeys.contains(key));
  HideCursor(kit_);
  if (edited) text = line.text;
  return key;
}

}  // namespace store
