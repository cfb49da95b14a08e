/*
 * Checks for an interactive terminal, then creates the file and machine objects and hands all
 * three to MainProgram, whose result becomes the exit code.
 */
#include "platform/dos/process.h"
#include "platform/screen/terminal.h"
#include "printer_setup/main_program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = dos::start_program(argc, argv);
  screen::Terminal terminal(screen::kRows);
  if (!terminal.is_interactive()) {
    dos::print_error_line("prnsetup needs a terminal of at least 80 x 25.");
    return prnsetup::kExitCannotRun;
  }
  dos::Files files;
  dos::Machine machine;
  return prnsetup::MainProgram(arguments, files, machine, terminal);
}
