// The text-mode kit. Rows and columns count from 1.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/screen/screen.h"

namespace kit {

using screen::Attribute;
using screen::KeyWord;

// Both corners belong to the box.
struct Box {
  int column1, row1, column2, row2;
};
inline constexpr Box kWholeScreen = {1, 1, screen::kColumns, screen::kRows};

inline constexpr screen::Frame DoubleFrame = {'\xD5', '\xD4', '\xB8', '\xBE',
                                              '\xCD', '\xCD', '\xB3', '\xB3'};
inline constexpr screen::Frame SingleFrame = {'\xDA', '\xC0', '\xBF', '\xD9',
                                              '\xC4', '\xC4', '\xB3', '\xB3'};

struct SavedBox {
  Box box;
  std::vector<screen::Cell> cells;
};

// Thrown by a wait for a key that can never come.
struct InputEnded : std::runtime_error {
  InputEnded() : runtime_error("The terminal is gone") {}
};

class Kit {
 public:
  explicit Kit(screen::Console& console) : screen_(console) {}

  Attribute CurrentAttr = screen::kGreyOnBlack;  // of text at the cursor and of a cleared window
  screen::Frame FrameStyle = DoubleFrame;

  void SetTextColor(Attribute attribute) { CurrentAttr = attribute; }
  void RestoreAttr() { CurrentAttr = screen::kGreyOnBlack; }
  void SetTextWindow(Box box) { window_ = box; }
  // Also puts the cursor in the window's first cell.
  void ClearTextWindow();

  // These run on into the next row after the last column.
  void FastWriteAt(std::string_view text, int row, int column, Attribute attribute);
  void FillCells(int count, char character, int row, int column, Attribute attribute);
  void WriteAtCursor(std::string_view text);
  void WriteCenteredRow(std::string_view text, int row, Attribute attribute);

  void ClearBox(Box box, Attribute attribute);
  // The header is centred on the top line, and cut to fit it.
  void FrameBox(Box box, Attribute frame, Attribute header_attribute, std::string_view header = "");
  // Up by so many rows, or down when negative.
  void ScrollBox(Box box, int rows, Attribute blank);
  SavedBox SaveBox(Box box) const;
  void RestoreBox(const SavedBox& saved);

  void MoveCursor(int column, int row);
  void NormalCursor();
  void HiddenCursor() { screen_.cursor().visible = false; }

  KeyWord ReadKeyWord();
  // An extended key takes two calls: it gives 0, then its scan code.
  char ReadKeyChar();
  // Ask in a loop. It sleeps while there is no key, and leaves the key unread.
  bool KeyWaiting();

  // The terminal has only its bell, which rings once for each run of tones.
  void SoundOn(int hertz);
  void SoundOff() { sounding_ = false; }
  void DelayMs(int milliseconds) { screen_.console().pause(milliseconds); }
  void RingBell() { screen_.console().ring_bell(); }

  screen::Screen& screen() { return screen_; }

 private:
  screen::Screen screen_;
  Box window_ = kWholeScreen;
  std::optional<char> pending_scan_code_;
  bool sounding_ = false;
};

}  // namespace kit
