#pragma once

#include "tests/support/samples.h"
#include "tests/support/temp_folder.h"

namespace test {

struct Result {
  int exit_code;
  std::string output;  // with the standard error
};

// Runs a shell command with no input.
Result shell(const std::string& command);
// The output of one that must succeed.
std::string output_of(const std::string& command);

// A folder in which the programs and their data are installed.
struct Installed : InTempFolder {
  Installed() { install(); }
  static void install();
};

// A shell in a tmux window of 80 by 25, in the current directory.
class Tmux {
 public:
  Tmux();
  ~Tmux();

  // Arguments for send-keys.
  void press(const std::string& keys);
  void type_line(const std::string& line) { press("'" + line + "' Enter"); }
  // Throws when the text does not appear. Returns the screen.
  std::string await(const std::string& text);
  // With the colours.
  std::string capture() { return command("capture-pane -e -p"); }
  std::string command(const std::string& arguments);

 private:
  std::string socket_;
};

}  // namespace test
