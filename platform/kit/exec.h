#pragma once

#include "platform/dos/machine.h"
#include "platform/kit/kit.h"

namespace kit {

enum class Via { kDirectly, kCommandInterpreter };

// Runs a command line on this screen and waits for it. Directly, the program is the text before
// the first blank. Returns the exit code, or the negated DOS error number when nothing was started.
int ExecProgram(Kit& kit, dos::Machine& machine, std::string_view command_line, Via via);

// Memory is never short here, so nothing is swapped out and the swap file is never made.
inline int ExecWithSwap(Kit& kit, dos::Machine& machine, std::string_view command_line, Via via,
                        std::string_view /*swap_file*/) {
  return ExecProgram(kit, machine, command_line, via);
}

}  // namespace kit
