/*
 * Turns drawing calls into writes to an array of cells, each write also marking its cell as drawn.
 * Cell changes all pass through store, which drops indexes outside the array, while colour and
 * scroll read old contents back through at. The console sees nothing before a flush, which console
 * and hand_over do first.
 */
#include "platform/screen/screen.h"

namespace screen {
namespace {

bool on_screen(int row, int column) {
  return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

}  // namespace

Cell Screen::at(int row, int column) const {
  return on_screen(row, column) ? picture_.cells[row * kColumns + column] : Cell();
}

void Screen::store(int index, Cell cell) {
  if (index < 0 || index >= kCells) return;
  picture_.cells[index] = cell;
  picture_.drawn.set(index);
}

void Screen::put(int row, int column, Cell cell) {
  // Without the column check, row 0, column 80 would become index 80 and land at the start of row
  // 1.
  if (on_screen(row, column)) store(row * kColumns + column, cell);
}

void Screen::write(int row, int column, std::string_view text, Attribute attribute) {
  int index = row * kColumns + column;
  for (const char character : text) store(index++, {character, attribute});
}

void Screen::colour(int row, int column, int count, Attribute attribute) {
  for (int index = row * kColumns + column; count > 0; ++index, --count) {
    store(index, {at(index / kColumns, index % kColumns).character, attribute});
  }
}

void Screen::fill(Area area, Cell cell) {
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) put(row, column, cell);
  }
}

void Screen::frame(Area area, const Frame& frame, Attribute attribute) {
  const auto [top, left, bottom, right] = area;
  fill({top, left, top, right}, {frame.top, attribute});
  fill({bottom, left, bottom, right}, {frame.bottom, attribute});
  fill({top, left, bottom, left}, {frame.left, attribute});
  fill({top, right, bottom, right}, {frame.right, attribute});
  // The corners come last, because the fills of the sides have covered them.
  put(top, left, {frame.upper_left, attribute});
  put(top, right, {frame.upper_right, attribute});
  put(bottom, left, {frame.lower_left, attribute});
  put(bottom, right, {frame.lower_right, attribute});
}

void Screen::scroll(Area area, int rows, Cell blank) {
  // Scrolling down would otherwise read rows that it has just overwritten. With rows = 1 and an
  // area from row 5 to 7, row 5 takes row 6, row 6 takes row 7, and row 7 becomes blank.
  const Screen before = *this;
  for (int row = area.top; row <= area.bottom; ++row) {
    const int source = row + rows;
    const bool inside = source >= area.top && source <= area.bottom;
    for (int column = area.left; column <= area.right; ++column) {
      put(row, column, inside ? before.at(source, column) : blank);
    }
  }
}

Console& Screen::console() {
  flush();
  return console_;
}

void Screen::hand_over() {
  console().hand_over();
  // Only after the flush, which still needs these marks; the cells themselves stay readable
  // through at.
  picture_.drawn.reset();
}

}  // namespace screen
