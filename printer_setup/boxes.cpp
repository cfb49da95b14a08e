/*
 * Draws the parts that the setup screens share, from the status line to framed panels. The error
 * box and the raised panel both build on DrawPanel.
 */
#include "printer_setup/boxes.h"

namespace prnsetup {

void StatusLine(Setup& setup, std::string_view text) {
  setup.kit.SetTextWindow(kit::kWholeScreen);
  setup.kit.FillCells(screen::kColumns, ' ', kStatusRow, 1, setup.colours.StatusAttr);
  setup.kit.WriteCenteredRow(text, kStatusRow, setup.colours.StatusAttr);
}

void ErrorBox(Setup& setup, std::string_view text) {
  // The frame takes rows 7 and 9, which leaves row 8 and 30 columns for the text.
  constexpr Box kBox = {25, 7, 56, 9};
  kit::Kit& kit = setup.kit;
  const Attribute attribute = setup.colours.ErrorAttr;
  store::Beep(kit);
  kit.RingBell();
  const kit::SavedBox covered = kit.SaveBox(kBox);
  DrawPanel(kit, {kBox, attribute, attribute});
  kit.WriteCenteredRow(text, 8, attribute);
  kit.RingBell();
  store::Beep(kit);
  kit.ReadKeyWord();
  kit.RestoreBox(covered);
}

void DrawPanel(kit::Kit& kit, const Panel& panel) {
  kit.ClearBox(panel.box, panel.inside);
  kit.FrameBox(panel.box, panel.frame, panel.header_attribute, panel.header);
}

void DrawRaisedPanel(kit::Kit& kit, const Panel& panel) {
  const Box box = panel.box;
  // The shadow goes first and the panel then covers most of it. It reaches one column and one row
  // beyond the box, so a caller that saves the screen must include them.
  kit.ClearBox({box.column1 + 2, box.row1 + 1, box.column2 + 1, box.row2 + 1}, kShadow);
  DrawPanel(kit, panel);
}

void WriteLines(kit::Kit& kit, int row, int column, Attribute attribute,
                std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) kit.FastWriteAt(line, row++, column, attribute);
}

}  // namespace prnsetup
