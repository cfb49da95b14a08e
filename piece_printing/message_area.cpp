/*
 * Shows plotprep's boxes and messages by writing them into screen cells, and also as plain lines
 * where the console does not show cells. Messages are written at the shared cursor, which has to
 * be set beforehand. Writing alone does not move it; console_write does so itself, to let the next
 * text follow on.
 */
#include "piece_printing/message_area.h"

#include "piece_printing/version.h"
#include "platform/dos/code_page.h"
#include "platform/dos/text.h"

namespace plotprep {
namespace {

// The high half of an attribute is the background and the low half the foreground: 0x1F is white
// on blue, 0x4F white on red.
constexpr screen::Attribute kNormal = 0x1F, kError = 0x4F, kKeptUnderShadow = 0x07;
constexpr screen::Frame kDoubleLines = {'\xC9', '\xC8', '\xBB', '\xBC',
                                        '\xCD', '\xCD', '\xBA', '\xBA'};
constexpr int kAreaTop = 5, kWarningTop = 19, kBottom = 22, kLeft = 1, kRight = 77;
constexpr int kRowOfLine0 = 8, kMessageColumn = 16;
constexpr int kStatusLine = 1, kErrorLine = 2, kWarningLine = 12;

}  // namespace

void MessageArea::open_status_screen(std::string_view plot_name) {
  draw_box(kAreaTop, kNormal);
  show({kStatusLine, "Preparing plot file. V" + version_text() + " for " + std::string(plot_name)});
}

void MessageArea::show(const Notice& notice) {
  set_cursor(kRowOfLine0 + notice.line, kMessageColumn);
  say_text(notice.text, kNormal);
}

void MessageArea::show_scale_warning(std::string_view text) {
  draw_box(kWarningTop, kError);
  show({kWarningLine, std::string(text)});
}

void MessageArea::stop(ExitCode code, std::string_view error) {
  set_cursor(kRowOfLine0 + kErrorLine, kMessageColumn);
  say_text(error, kError);
  exit_program(code);
}

void MessageArea::stop_without_name() {
  set_cursor(2, 1);
  say_text("No file name found", kError);
  exit_program(exit_missing_input);
}

void MessageArea::show_runtime_error(const RuntimeError& error) {
  // This bypasses the cells and goes straight to the console. The number is padded to six digits,
  // so 200 is shown as 000200.
  screen_.console().write_plain("\r\n" + dos::printable(error.what()) + ". Runtime: Error #" +
                                dos::pad_left(std::to_string(error.number()), 6, '0') + "\r\n\r\n");
}

void MessageArea::set_cursor(int row, int column) {
  screen_.cursor().row = row;
  screen_.cursor().column = column;
}

// No message reaches the last row, so there is never anything to scroll.
void MessageArea::console_newline() { set_cursor(screen_.cursor().row + 1, 0); }

void MessageArea::console_write(std::string_view text) {
  say_text(text, kNormal);
  screen_.cursor().column += static_cast<int>(text.size());
}

void MessageArea::wait_for_key() {
  console_newline();
  console_write("Press any key to continue...");
  screen_.console().read_key();
}

// The fill comes before the frame, which it would otherwise wipe out. The shadow lies one column
// to the right and one row below, each starting one cell in from the box's corner.
void MessageArea::draw_box(int top, screen::Attribute attribute) {
  const screen::Area box = {top, kLeft, kBottom, kRight};
  screen_.fill(box, {' ', attribute});
  screen_.frame(box, kDoubleLines, attribute);
  const auto shade = [&](int row, int column) {
    // The mask drops the background and the brightness, turning 0x1F into 0x07. Where the warning
    // box shades cells that are already in shadow, nothing changes.
    screen_.colour(row, column, 1, screen_.at(row, column).attribute & kKeptUnderShadow);
  };
  for (int row = top + 1; row <= kBottom; ++row) shade(row, kRight + 1);
  for (int column = kLeft + 1; column <= kRight + 1; ++column) shade(kBottom + 1, column);
}

void MessageArea::say_text(std::string_view text, screen::Attribute attribute) {
  screen_.write(screen_.cursor().row, screen_.cursor().column, text, attribute);
  screen::Console& console = screen_.console();
  // Boxes have no plain form; only the text is repeated as a line.
  if (!console.shows_cells()) console.write_plain(dos::printable(text) + "\n");
}

}  // namespace plotprep
