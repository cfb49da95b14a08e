#pragma once

#include "table_store/line_editor.h"

namespace store {

// Entries for texts, numbers and choices. Each returns its exit key. A number entry beeps and
// starts again until its text is a number within the bounds; not even Esc leaves it before.
class TypedEntry : public LineEditor {
 public:
  using LineEditor::LineEditor;

  Attribute SayAttr = screen::kGreyOnBlack;
  int EntryDecimals = 0;  // with which a real is offered

  void SayText(int row, int column, std::string_view text);

  char EditString(std::string& text, int width, int column, int row);
  char EditLongInt(int32_t& value, int32_t lowest, int32_t highest, int width, int column, int row);
  char EditInteger(int16_t& value, int16_t lowest, int16_t highest, int width, int column, int row);
  char EditByte(uint8_t& value, uint8_t lowest, uint8_t highest, int width, int column, int row);
  char EditReal(double& value, double lowest, double highest, int width, int column, int row);
  // The choice is 1 for the first letter, 2 for the second and 0 for none. Turns UpperEntry off.
  char EditChoice(int& choice, char first, char second, int column, int row);

  std::string ChoiceText(int choice, char first, char second) const;
  // With EntryDecimals decimals, less trailing zeros.
  std::string FormatReal(double value) const;

 protected:
  bool left_empty_ = false;  // the last number entry gave 0 because nothing stood in it

 private:
  template <typename Number>
  char EditNumber(Number& value, Number lowest, Number highest, int width, int column, int row);
};

// What the exit key of an entry means to a form.
inline const CharSet FormBackKeys = {kKeyUp};
inline const CharSet FormNextKeys = {kKeyEnter, kKeyDown};
inline const CharSet FormExitKeys = {kKeyPgDn, kKeyEsc};

// Steps a form's entry number by an exit key, wrapping round at both ends.
void MoveGetState(int& entry, char key, const CharSet& back, const CharSet& next, int first,
                  int last);

}  // namespace store
