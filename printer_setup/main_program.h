#pragma once

#include <span>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/machine.h"
#include "platform/screen/console.h"

namespace prnsetup {

// Started without arguments or without a terminal, or the terminal went away.
inline constexpr int kExitCannotRun = 2;

// One whole run of prnsetup. Argument 1 is "M" for a monochrome display or anything else for
// colour, argument 2 is not used, and argument 3 goes before the name of the catalogue's index.
// After a normal end, returns the data drive's letter, plus 128 when the display setting is "C".
int MainProgram(std::span<const std::string> arguments, dos::Files& files, dos::Machine& machine,
                screen::Console& console);

}  // namespace prnsetup
