/*
 * Edits texts, numbers and two-letter choices through EditLine, turning numbers and choices into
 * text before it and back after it. EditNumber holds the loop that whole and real entries share;
 * they differ in the accepted characters and the conversions. The exit key goes back to the
 * caller, who can hand it to MoveGetState to step through a form.
 */
#include "table_store/typed_entry.h"

#include "table_store/numbers.h"
#include "table_store/strings.h"

namespace store {

void TypedEntry::SayText(int row, int column, std::string_view text) {
  WriteAt(kit_, row, column, SayAttr, text.substr(0, screen::kColumns));
}

char TypedEntry::EditString(std::string& text, int width, int column, int row) {
  return EditLine(text, CharSet::Range(' ', '~'), width, column, row);
}

template <typename Number>
char TypedEntry::EditNumber(Number& value, Number lowest, Number highest, int width, int column,
                            int row) {
  constexpr bool kReal = std::is_floating_point_v<Number>;
  const CharSet accepted(kReal ? "-.0123456789" : "0123456789");
  // Each round offers the old value again, since value changes only when an entry is accepted.
  for (;;) {
    std::string text = kReal ? FormatReal(value) : LongToStr(static_cast<int32_t>(value));
    const char key = EditLine(text, accepted, width, column, row);
    left_empty_ = text.empty();
    // An empty entry counts as 0, which the bounds still have to allow: with a lowest of 1 it
    // beeps.
    if (left_empty_) text = "0";
    const std::optional<double> typed =
        kReal ? ReadReal(text) : std::optional<double>(ReadWhole(text));
    // Checked before the cast narrows it: 300 for a byte with bounds of 0 and 255 is refused, not
    // wrapped to 44.
    if (typed && *typed >= lowest && *typed <= highest) {
      value = static_cast<Number>(*typed);
      return key;
    }
    Beep(kit_);
  }
}

char TypedEntry::EditLongInt(int32_t& value, int32_t lowest, int32_t highest, int width, int column,
                             int row) {
  return EditNumber(value, lowest, highest, width, column, row);
}

char TypedEntry::EditInteger(int16_t& value, int16_t lowest, int16_t highest, int width, int column,
                             int row) {
  return EditNumber(value, lowest, highest, width, column, row);
}

char TypedEntry::EditByte(uint8_t& value, uint8_t lowest, uint8_t highest, int width, int column,
                          int row) {
  return EditNumber(value, lowest, highest, width, column, row);
}

char TypedEntry::EditReal(double& value, double lowest, double highest, int width, int column,
                          int row) {
  return EditNumber(value, lowest, highest, width, column, row);
}

char TypedEntry::EditChoice(int& choice, char first, char second, int column, int row) {
  std::string text = ChoiceText(choice, first, second);
  UpperEntry = true;
  const char key = EditLine(text, {first, second}, 1, column, row);
  UpperEntry = false;
  // An emptied field gets the PadChar of choice 0 back on the screen.
  if (text.empty()) SayText(row, column, ChoiceText(0, first, second));
  choice = text.starts_with(first) ? 1 : text.starts_with(second) ? 2 : 0;
  return key;
}

std::string TypedEntry::ChoiceText(int choice, char first, char second) const {
  return std::string(1, choice == 1 ? first : choice == 2 ? second : PadChar);
}

std::string TypedEntry::FormatReal(double value) const {
  const std::string text = WriteReal(value, 0, EntryDecimals);
  // Without a point the zeros count, so 100 must stay as it is; 2.50 becomes 2.5 and 3.00 becomes
  // 3.
  if (text.find('.') == text.npos) return text;
  return std::string(dos::strip_back(dos::strip_back(text, "0"), "."));
}

void MoveGetState(int& entry, char key, const CharSet& back, const CharSet& next, int first,
                  int last) {
  // A key in both sets steps forward, and one in neither leaves the entry alone. With entries 1 to
  // 3, next on 3 gives 1.
  if (next.contains(key)) {
    entry = entry == last ? first : entry + 1;
  } else if (back.contains(key)) {
    entry = entry == first ? last : entry - 1;
  }
}

}  // namespace store
