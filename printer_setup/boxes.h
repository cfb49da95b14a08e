// What several screens draw alike.
#pragma once

#include "printer_setup/setup.h"

namespace prnsetup {

inline constexpr Box kAboveStatusLine = {1, 1, 80, 24};
inline constexpr int kStatusRow = 25;
inline constexpr char kEnterSymbol[] = "\x11\xD9";
inline constexpr char kThinLine = '\xC4';

void StatusLine(Setup& setup, std::string_view text);

// Beeps, shows the text until a key is pressed, and restores the screen.
void ErrorBox(Setup& setup, std::string_view text);

// A cleared and framed box.
struct Panel {
  Box box;
  Attribute inside, frame;
  std::string_view header = "";
  Attribute header_attribute = frame;
};
void DrawPanel(kit::Kit& kit, const Panel& panel);
// With a shadow below it and to its right.
void DrawRaisedPanel(kit::Kit& kit, const Panel& panel);

// One line a row, from the given one down.
void WriteLines(kit::Kit& kit, int row, int column, Attribute attribute,
                std::initializer_list<std::string_view> lines);

}  // namespace prnsetup
