/*
 * Draws the list's rows and its bar, but keeps only the bar's row; callers supply the texts.
 */
#include "printer_setup/list_area.h"

namespace prnsetup {

void ListArea::Clear(Attribute attribute) {
  kit_.ClearBox(kBox, attribute);
  bar_ = 0;
}

void ListArea::Write(int line, std::string_view text) {
  kit_.FastWriteAt(text.substr(0, kWidth), kBox.row1 + line, kBox.column1, colours_.ListAttr);
}

KeyWord ListArea::ReadKey() {
  ColourBar(colours_.ListBarAttr);
  const KeyWord key = kit_.ReadKeyWord();
  ColourBar(colours_.ListAttr);
  return key;
}

// From row 11 a step of 1 would reach 12, so the box scrolls, the text goes into row 11 and the
// bar stays.
void ListArea::MoveBar(int step, std::string_view text) {
  if (bar_ + step >= 0 && bar_ + step < kRows) {
    bar_ += step;
  } else {
    kit_.ScrollBox(kBox, step, colours_.ListAttr);
    Write(bar_, text);
  }
}

void ListArea::ColourBar(Attribute attribute) {
  store::ChangeAttr(kit_, kWidth, kBox.row1 + bar_, kBox.column1, attribute);
}

}  // namespace prnsetup
