#pragma once

#include <string_view>

#include "platform/dos/files.h"
#include "platform/dos/machine.h"
#include "platform/screen/console.h"

namespace plotprep {

// One whole run of plotprep on the plot file that the command tail names. Returns the exit code.
int prepare_piece_plot(std::string_view command_tail, dos::Files& files, dos::Machine& machine,
                       screen::Console& console);

}  // namespace plotprep
