#pragma once

#include <string_view>

namespace screen {

// Whatever has to be undone on the terminal, kept where a signal handler can undo it as well.
// A process has one of these at a time.
class TerminalModes {
 public:
  TerminalModes();
  TerminalModes(const TerminalModes&) = delete;
  ~TerminalModes();

  // Does nothing when the standard input is no terminal.
  void enter_raw_mode();
  void leave_raw_mode();

  // Sends the bytes, and sets those to be sent should a signal end the process; no signal comes
  // between the two. False when the output is gone.
  [[nodiscard]] bool send(std::string_view bytes, std::string_view farewell);
};

}  // namespace screen
