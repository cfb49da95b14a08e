/*
 * Runs the batch interpreter with real files, programs and terminal, and returns its result as the
 * exit code.
 */
#include "platform/batch/interpreter.h"
#include "platform/dos/process.h"
#include "platform/screen/terminal.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = dos::start_program(argc, argv);
  dos::Files files;
  dos::Machine machine;
  screen::Terminal terminal(screen::kRows);
  return batch::run_batch(arguments, files, machine, terminal);
}
