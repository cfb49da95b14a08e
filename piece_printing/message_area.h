#pragma once

#include <string>

#include "piece_printing/run_end.h"
#include "platform/screen/screen.h"

namespace plotprep {

// A message and its line in the message area, where the status is line 1.
struct Notice {
  int line;
  std::string text;
};

// Everything that plotprep shows: a framed area over whatever the caller left on the screen, or
// plain lines where there is no terminal. Rows and columns count from 0.
class MessageArea {
 public:
  explicit MessageArea(screen::Console& console) : screen_(console) {}

  // Draws the box and the status line.
  void open_status_screen(std::string_view plot_name);
  void show(const Notice& notice);
  // In a red box of its own, at the foot of the area.
  void show_scale_warning(std::string_view text);

  // These show the error in white on red and end the run.
  [[noreturn]] void stop(ExitCode code, std::string_view error);
  [[noreturn]] void stop_without_name();
  // The line of a fatal run-time error, below everything else.
  void show_runtime_error(const RuntimeError& error);

  void set_cursor(int row, int column);
  void console_newline();
  void console_write(std::string_view text);
  // Prompts on the next row. Returns at once at the end of input.
  void wait_for_key();
  void flush() { screen_.flush(); }

 private:
  void draw_box(int top, screen::Attribute attribute);
  void say_text(std::string_view text, screen::Attribute attribute);

  screen::Screen screen_;
};

}  // namespace plotprep
