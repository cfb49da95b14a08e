#include "platform/kit/kit.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kit {
namespace {

screen::Area area_of(Box box) {
  return {box.row1 - 1, box.column1 - 1, box.row2 - 1, box.column2 - 1};
}

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void Kit::ClearTextWindow() {
  ClearBox(window_, CurrentAttr);
  MoveCursor(window_.column1, window_.row1);
}

void Kit::FastWriteAt(std::string_view text, int row, int column, Attribute attribute) {
  screen_.write(row - 1, column - 1, text, attribute);
}

void Kit::FillCells(int count, char character, int row, int column, Attribute attribute) {
  FastWriteAt(std::string(count, character), row, column, attribute);
}

void Kit::WriteAtCursor(std::string_view text) {
  screen::Cursor& cursor = screen_.cursor();
  screen_.write(cursor.row, cursor.column, text, CurrentAttr);
  cursor.column += length_of(text);
}

void Kit::WriteCenteredRow(std::string_view text, int row, Attribute attribute) {
  const int middle = (window_.column1 + window_.column2 + 1) / 2;
  FastWriteAt(text, row, middle - length_of(text) / 2, attribute);
}

void Kit::ClearBox(Box box, Attribute attribute) { screen_.fill(area_of(box), {' ', attribute}); }

void Kit::FrameBox(Box box, Attribute frame, Attribute header_attribute, std::string_view header) {
  screen_.frame(area_of(box), FrameStyle, frame);
  const int inner_width = std::max(box.column2 - box.column1 - 1, 0);
  header = header.substr(0, inner_width);
  FastWriteAt(header, box.row1, box.column1 + (inner_width - length_of(header)) / 2 + 1,
              header_attribute);
}

void Kit::ScrollBox(Box box, int rows, Attribute blank) {
  screen_.scroll(area_of(box), rows, {' ', blank});
}

SavedBox Kit::SaveBox(Box box) const {
  SavedBox saved{box, {}};
  const screen::Area area = area_of(box);
  saved.cells.reserve((area.bottom - area.top + 1) * (area.right - area.left + 1));
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) {
      saved.cells.push_back(screen_.at(row, column));
    }
  }
  return saved;
}

void Kit::RestoreBox(const SavedBox& saved) {
  const screen::Area area = area_of(saved.box);
  const int width = area.right - area.left + 1;
  for (int i = 0; i < std::ssize(saved.cells); ++i) {
    screen_.put(area.top + i / width, area.left + i % width, saved.cells[i]);
  }
}

void Kit::MoveCursor(int column, int row) {
  screen_.cursor().row = row - 1;
  screen_.cursor().column = column - 1;
}

void Kit::NormalCursor() {
  screen_.cursor().visible = true;
  screen_.cursor().block = false;
}

KeyWord Kit::ReadKeyWord() {
  pending_scan_code_.reset();
  const std::optional<KeyWord> key = screen_.console().read_key();
  if (!key) throw InputEnded();
  return *key;
}

char Kit::ReadKeyChar() {
  if (pending_scan_code_) return *std::exchange(pending_scan_code_, std::nullopt);
  const KeyWord key = ReadKeyWord();
  if (screen::character_of(key) == 0) pending_scan_code_ = screen::scan_code_of(key);
  return screen::character_of(key);
}

bool Kit::KeyWaiting() { return pending_scan_code_ || screen_.console().key_waiting(); }

void Kit::SoundOn(int /*hertz*/) {
  if (!std::exchange(sounding_, true)) RingBell();
}

}  // namespace kit
