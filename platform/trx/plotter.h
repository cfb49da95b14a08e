#pragma once

#include <set>
#include <string>

#include "platform/trx/drawing.h"
#include "platform/trx/hpgl_scanner.h"

namespace trx {

// Draws HP-GL text, and returns the instructions that it skipped for not knowing them. Throws
// Refusal for text that cannot be drawn as it was meant. docs/plot-files.md lists the instructions.
std::set<std::string> plot_hpgl(TextSource hpgl, Drawing& drawing);

}  // namespace trx
