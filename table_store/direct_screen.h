// Output straight into the screen's cells. Rows and columns count from 1, and a text that passes
// column 80 continues on the next row.
#pragma once

#include "platform/dos/machine.h"
#include "platform/kit/kit.h"

namespace store {

using kit::Attribute;
using kit::Kit;

void WriteAt(Kit& kit, int row, int column, Attribute attribute, std::string_view text);
void WriteCentered(Kit& kit, int row, Attribute attribute, std::string_view text);
// The characters stay.
void ChangeAttr(Kit& kit, int count, int row, int column, Attribute attribute);
void SetColor(Kit& kit, int foreground, int background);

// Showing and hiding keep the cursor's shape.
void ShowCursor(Kit& kit);
void HideCursor(Kit& kit);
void BigCursor(Kit& kit);

// 0 monochrome, 1 CGA, 2 EGA, 3 MCGA, 4 VGA.
int VideoAdapter(dos::Machine& machine);
// The 80 by 25 text mode of that adapter: 7 monochrome, 3 colour.
int VideoMode(dos::Machine& machine);

}  // namespace store
