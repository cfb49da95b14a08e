#include "table_store/direct_screen.h"

#include "table_store/strings.h"

namespace store {

void WriteAt(Kit& kit, int row, int column, Attribute attribute, std::string_view text) {
  kit.FastWriteAt(text, row, column, attribute);
}

void WriteCentered(Kit& kit, int row, Attribute attribute, std::string_view text) {
  WriteAt(kit, row, screen::kColumns / 2 - Length(text) / 2, attribute, text);
}

void ChangeAttr(Kit& kit, int count, int row, int column, Attribute attribute) {
  kit.screen().colour(row - 1, column - 1, count, attribute);
}

void SetColor(Kit& kit, int foreground, int background) {
  kit.CurrentAttr = static_cast<Attribute>(foreground + 16 * background);
}

void ShowCursor(Kit& kit) { kit.screen().cursor().visible = true; }

void HideCursor(Kit& kit) { kit.HiddenCursor(); }

void BigCursor(Kit& kit) {
  kit.screen().cursor().block = true;
  ShowCursor(kit);
}

int VideoAdapter(dos::Machine& machine) { return static_cast<int>(machine.display_adapter()); }

int VideoMode(dos::Machine& machine) {
  return machine.display_adapter() == dos::DisplayAdapter::kMonochrome ? 7 : 3;
}

}  // namespace store
