// Which part of the drawing each sheet shows. All lengths are inches on the sheet, measured from
// its top left corner.
#pragma once

#include <vector>

#include "platform/trx/job.h"

namespace trx {

struct Tile {
  Extent drawing_origin;  // where the drawing's 0,0 falls; mostly off the sheet
  Extent visible_from, visible_to;
};

struct Tiling {
  Extent sheet;
  Extent drawn_inch;        // how large one inch of the drawing is put on the sheet
  std::vector<Tile> tiles;  // strip by strip
};

// The job's windows, or the whole drawing on one sheet when the job has no window.
Tiling tile_drawing(const Job& job, const Bounds& drawing);

// Whether every point within the bounds lies on some sheet.
bool shows_all_of(const Tiling& tiling, const Bounds& ink);

}  // namespace trx
