#include "platform/screen/painter.h"

#include <algorithm>
#include <span>

#include "platform/dos/code_page.h"

namespace screen {
namespace {

constexpr char kSaveCursor[] = "\0337", kRestoreCursor[] = "\0338";
constexpr char kShowCursor[] = "\033[?25h", kHideCursor[] = "\033[?25l";
constexpr char kBlockCursor[] = "\033[2 q", kUsualCursor[] = "\033[0 q";
constexpr char kUsualColours[] = "\033[0m", kEraseLine[] = "\033[2K", kEraseBelow[] = "\033[J";

std::string control(int number, char final) {
  return std::string("\033[").append(std::to_string(number)) + final;
}

std::string move_to(int row, int column) {
  return control(row + 1, ';') + std::to_string(column + 1) + 'H';
}

std::string colours(Attribute attribute) {
  constexpr int kAnsiColour[] = {0, 4, 2, 6, 1, 5, 3, 7};  // the PC has blue where ANSI has red
  const int foreground = (attribute & 0x08 ? 90 : 30) + kAnsiColour[attribute & 7];
  const int background = 40 + kAnsiColour[attribute >> 4 & 7];
  return control(0, ';') + std::to_string(foreground) + ';' + std::to_string(background) +
         (attribute & 0x80 ? ";5m" : "m");
}

bool is_black_blank(const std::optional<Cell>& cell) {
  return cell && cell->character == ' ' && cell->attribute >> 4 == 0;
}

}  // namespace

std::string Painter::update(const Picture& picture) {
  if (picture.drawn.none()) return {};
  std::string out = started_ ? "" : kSaveCursor;
  started_ = true;
  for (int row = 0; row < kRows; ++row) paint_row(picture, row, out);
  place_cursor(picture.cursor, !out.empty(), out);
  return out;
}

std::string Painter::repaint() {
  Picture picture;
  picture.cursor = cursor_;
  for (int i = 0; i < kCells; ++i) {
    picture.drawn[i] = shown_[i].has_value();
    picture.cells[i] = shown_[i].value_or(Cell());
  }
  shown_.fill(std::nullopt);
  pen_.reset();
  // Rows may have slid below the picture; but around a partial one stands someone else's text.
  const std::string erased =
      picture.drawn.all() ? move_to(kRows - 1, 0) + kUsualColours + kEraseBelow : "";
  return erased + update(picture);
}

void Painter::paint_row(const Picture& picture, int row, std::string& out) {
  const int first = row * kColumns;
  bool taken_over = true;
  for (int i = first; i < first + kColumns; ++i) taken_over &= picture.drawn[i] && !shown_[i];
  if (taken_over) {  // a child program may have left text beyond the last column
    out += move_to(row, 0) + kUsualColours + kEraseLine;
    pen_.reset();
  }
  int next_column = -1;
  for (int column = 0; column < kColumns; ++column) {
    const Cell cell = picture.cells[first + column];
    if (!picture.drawn[first + column] || shown_[first + column] == cell) continue;
    if (column != next_column) out += move_to(row, column);
    if (pen_ != cell.attribute) out += colours(cell.attribute);
    dos::append_glyph(out, cell.character);
    shown_[first + column] = cell;
    pen_ = cell.attribute;
    next_column = column + 1;
  }
}

void Painter::place_cursor(const Cursor& cursor, bool displaced, std::string& out) {
  if (displaced || cursor != cursor_) out += move_to(cursor.row, cursor.column);
  if (cursor.block != cursor_.block) out += cursor.block ? kBlockCursor : kUsualCursor;
  if (cursor.visible != cursor_.visible) out += cursor.visible ? kShowCursor : kHideCursor;
  cursor_ = cursor;
}

std::string Painter::restore_sequence() const {
  if (!started_) return {};
  return std::string(kUsualColours) + (cursor_.block ? kUsualCursor : "") +
         (cursor_.visible ? "" : kShowCursor);
}

std::string Painter::leave_sequence() const {
  if (!started_) return {};
  std::string out = restore_sequence() + kRestoreCursor;
  // Moving up stops at the top, so going up and down again by the picture's height ends at
  // whichever is lower, without having to ask the terminal where its cursor was.
  const int rows = rows_in_use();
  if (rows > 0) out += control(rows, 'A') + (rows > 1 ? control(rows - 1, 'B') : "") + "\r\n";
  return out;
}

int Painter::rows_in_use() const {
  for (int rows = kRows; rows > 0; --rows) {
    const auto row = std::span(shown_).subspan((rows - 1) * kColumns, kColumns);
    const bool untouched = std::ranges::none_of(row, &std::optional<Cell>::has_value);
    if (!untouched && !std::ranges::all_of(row, is_black_blank)) return rows;
  }
  return 0;
}

}  // namespace screen
