#pragma once

#include "platform/screen/console.h"

namespace screen {

// Rows and columns count from 0; both corners belong to the area.
struct Area {
  int top, left, bottom, right;
};

// The characters of a frame.
struct Frame {
  char upper_left, lower_left, upper_right, lower_right, top, bottom, left, right;
};

// 80 x 25 cells and the keyboard. Drawing only changes the cells; they go to the console before
// every wait. Whatever falls outside the cells is dropped.
class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {}

  // Outside the screen, and where nothing was drawn yet, a blank.
  Cell at(int row, int column) const;
  void put(int row, int column, Cell cell);
  // These two run on into the next row after the last column.
  void write(int row, int column, std::string_view text, Attribute attribute);
  void colour(int row, int column, int count, Attribute attribute);
  void fill(Area area, Cell cell);
  void frame(Area area, const Frame& frame, Attribute attribute);
  // Moves the area's content up by so many rows (down when negative); `blank` fills the gap.
  void scroll(Area area, int rows, Cell blank);

  Cursor& cursor() { return picture_.cursor; }

  void flush() { console_.show(picture_); }
  // The console with everything drawn so far on it, ready for a wait, a tone or plain text.
  Console& console();
  // Before a child program runs. Afterwards only what is drawn anew goes to the console.
  void hand_over();

 private:
  void store(int index, Cell cell);

  Console& console_;
  Picture picture_;
};

}  // namespace screen
