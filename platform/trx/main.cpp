/*
 * Runs one print job for the batch and turns the result into messages and an exit code. The code
 * is 0 only when the drawing fitted on the sheets and no instruction was skipped.
 */
#include "platform/dos/process.h"
#include "platform/trx/driver.h"

namespace {

// The print batch stops on this code, so that the message can be read.
constexpr int kMessageShown = 1;

int report(const trx::Outcome& outcome) {
  dos::print_line(std::to_string(outcome.pages) + (outcome.pages == 1 ? " page" : " pages") +
                  " sent to " + outcome.destination);
  if (outcome.cut_short) {
    dos::print_error_line("trx: The drawing is larger than the sheets, so part of it is missing.");
  }
  // A drawing that was cut short gives the message code even when every instruction was known.
  if (outcome.skipped.empty()) return outcome.cut_short ? kMessageShown : 0;
  std::string names;
  for (const std::string& name : outcome.skipped) names += " " + name;
  dos::print_error_line("trx: The pages may be incomplete or the wrong size.");
  dos::print_error_line("These unknown instructions were skipped:" + names);
  return kMessageShown;
}

}  // namespace

int main(int argc, char** argv) {
  dos::Files files;
  // A Refusal is a std::runtime_error, so its text reaches the user through the handler below.
  try {
    return report(trx::print_plot(dos::command_tail(dos::start_program(argc, argv)), files));
  } catch (const std::exception& error) {
    dos::print_error_line(std::string("trx: ") + error.what());
    dos::print_error_line("Nothing was printed.");
    return kMessageShown;
  }
}
