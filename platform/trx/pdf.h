#pragma once

#include <string>

#include "platform/trx/drawing.h"
#include "platform/trx/tiling.h"

namespace trx {

// A PDF with a page for each tile. The drawing is stored once, and every page refers to it.
std::string make_pdf(Drawing drawing, const Tiling& tiling);

}  // namespace trx
