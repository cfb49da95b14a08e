/*
 * Collects the command tail, the file and machine services and the terminal, and hands them to
 * prepare_piece_plot, whose result becomes the exit code.
 */
#include "piece_printing/prepare_piece_plot.h"
#include "platform/dos/process.h"
#include "platform/screen/terminal.h"

int main(int argc, char** argv) {
  constexpr int kRowsOfMessageArea = 24;
  const std::string tail = dos::command_tail(dos::start_program(argc, argv));
  dos::Files files;
  dos::Machine machine;
  screen::Terminal terminal(kRowsOfMessageArea);
  return plotprep::prepare_piece_plot(tail, files, machine, terminal);
}
