#pragma once

#include <optional>
#include <string>

#include "platform/screen/picture.h"

namespace screen {

// Keeps track of what a terminal shows, and words the differences as UTF-8 and ANSI sequences.
class Painter {
 public:
  // The bytes that bring the terminal up to the picture; none when it is there already.
  std::string update(const Picture& picture);
  // The bytes that paint all of it again, on a terminal that has moved or lost some of it.
  std::string repaint();

  // The bytes that give back the usual colours and cursor, wherever the cursor stands.
  std::string restore_sequence() const;
  // The same, and the cursor on a fresh line below both the picture and the place it began at.
  std::string leave_sequence() const;

 private:
  void paint_row(const Picture& picture, int row, std::string& out);
  void place_cursor(const Cursor& cursor, bool displaced, std::string& out);
  int rows_in_use() const;

  std::array<std::optional<Cell>, kCells> shown_;
  std::optional<Attribute> pen_;
  Cursor cursor_;
  bool started_ = false;
};

}  // namespace screen
