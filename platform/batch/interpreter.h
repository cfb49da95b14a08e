#pragma once

#include <span>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/machine.h"
#include "platform/screen/console.h"

namespace batch {

// The command interpreter: "/C", the name of a batch file, and the batch's own arguments. Returns
// the exit code of the last program that the batch started, or 1 after a message of its own.
// docs/print-batch.md lists the commands.
int run_batch(std::span<const std::string> arguments, dos::Files& files, dos::Machine& machine,
              screen::Console& console);

}  // namespace batch
