/*
 * Works out the sheet size, and for each sheet where the drawing's origin falls and which part of
 * the paper shows it. An Axis handles one direction of the paper, and tile_drawing combines two of
 * them into a grid. The drawing's x runs down the paper and its y across, so the two swap wherever
 * bounds meet extents.
 */
#include "platform/trx/tiling.h"

namespace trx {
namespace {

constexpr double kMargin = 0.25, kMillimetre = 1 / 25.4;

constexpr Extent kSheets[] = {
    {8.5, 11},                               // Letter
    {210 * kMillimetre, 297 * kMillimetre},  // A4
    {8.5, 14},                               // Legal
    {11, 17},                                // Tabloid
    {297 * kMillimetre, 420 * kMillimetre},  // A3
};

Extent with_margin(Extent window) {
  return {window.across + 2 * kMargin, window.down + 2 * kMargin};
}

Extent sheet_for(Extent window) {
  const Extent needed = with_margin(window);
  // The first fit wins, so the order of the list matters: a window of 8 by 10.5 needs 8.5 by 11
  // and gets Letter. Sheets are not tried sideways, and a window too large for them gets a sheet
  // of its own size.
  for (const Extent sheet : kSheets) {
    if (needed.across <= sheet.across && needed.down <= sheet.down) return sheet;
  }
  return needed;
}

using Direction = double Extent::*;

// The row of windows in one direction of the paper.
class Axis {
 public:
  // Stretching makes up for the printer: if it prints an inch as 0.8, the stretch is 1.25 and a
  // window of 8 is laid out as 10. The sheet is chosen for the unstretched window and grows only
  // if the stretched one needs more. The job must have a window.
  Axis(const Job& job, Direction direction, int count)
      : stretch_(1 / (job.printed_inch.*direction)),
        window_(*job.window.*direction * stretch_),
        step_(window_ - job.overlap * stretch_),
        first_corner_(job.first_corner.*direction * stretch_),
        sheet_(std::max(sheet_for(*job.window).*direction, window_ + 2 * kMargin)),
        count_(count) {}

  double stretch() const { return stretch_; }
  double sheet() const { return sheet_; }
  // What is centred is a window's length from the match line, in the middle of the overlap.
  double window_start() const { return (sheet_ - window_) / 2 - (window_ - step_) / 2; }
  // A large overlap can put the start off the paper: sheet 8.5, window 8 and overlap 1 give 0.25 -
  // 0.5 = -0.25, which becomes 0.
  double visible_start() const { return std::max(window_start(), 0.0); }
  // The last window runs on to the paper's edge, where the drawing's own edge may lie.
  double window_end(int index) const {
    return index == count_ - 1 ? sheet_ : window_start() + window_;
  }
  // Each further window pulls the origin back by one step, so the next part of the drawing comes
  // into view.
  double drawing_origin(int index) const { return window_start() - first_corner_ - index * step_; }

 private:
  // Members are initialised in this order, and the later ones are computed from the earlier.
  double stretch_, window_, step_, first_corner_, sheet_;
  int count_;
};

Tiling whole_drawing(double scale, const Bounds& drawing) {
  const Point low = drawing.low * (scale / kUnitsPerInch);
  const Point high = drawing.high * (scale / kUnitsPerInch);
  const Extent sheet = with_margin({high.y - low.y, high.x - low.x});
  // The origin is set so that the lowest corner of the drawing falls exactly on the margin.
  return {sheet, {scale, scale}, {{{kMargin - low.y, kMargin - low.x}, {0, 0}, sheet}}};
}

}  // namespace

Tiling tile_drawing(const Job& job, const Bounds& drawing) {
  if (!job.window) return whole_drawing(job.scale, drawing);
  const Axis across(job, &Extent::across, job.strips), down(job, &Extent::down, job.pages);
  Tiling tiling = {{across.sheet(), down.sheet()},
                   {job.scale * across.stretch(), job.scale * down.stretch()},
                   {}};
  // shows_all_of relies on this order, which puts opposite corners of the grid first and last.
  for (int strip = 0; strip < job.strips; ++strip) {
    for (int page = 0; page < job.pages; ++page) {
      tiling.tiles.push_back({{across.drawing_origin(strip), down.drawing_origin(page)},
                              {across.visible_start(), down.visible_start()},
                              {across.window_end(strip), down.window_end(page)}});
    }
  }
  return tiling;
}

// The tiles leave no gaps, so the first and the last one decide.
bool shows_all_of(const Tiling& tiling, const Bounds& ink) {
  constexpr double kRounding = 1e-6;
  const Tile &first = tiling.tiles.front(), &last = tiling.tiles.back();
  // Turns the visible edges into distances from the drawing's origin: an edge at 0.25 with the
  // origin at 0.5 shows the drawing from -0.25 on.
  const auto shows = [&](Direction direction, double low, double high) {
    const double unit = tiling.drawn_inch.*direction / kUnitsPerInch;
    const double from = first.visible_from.*direction - first.drawing_origin.*direction;
    const double to = last.visible_to.*direction - last.drawing_origin.*direction;
    return low * unit >= from - kRounding && high * unit <= to + kRounding;
  };
  return shows(&Extent::down, ink.low.x, ink.high.x) &&
         shows(&Extent::across, ink.low.y, ink.high.y);
}

}  // namespace trx
