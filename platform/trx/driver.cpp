/*
 * Carries a plot from its file to a print job: HP-GL text is pulled in pieces, drawn, and pushed
 * as content through the PDF writer to the output. The sheets are laid out only afterwards, since
 * they depend on the bounds of all the ink.
 */
#include "platform/trx/driver.h"

#include "platform/dos/names.h"
#include "platform/dos/ports.h"
#include "platform/trx/pdf.h"
#include "platform/trx/plotter.h"

namespace trx {
namespace {

TextSource pieces_of(dos::File& file) {
  constexpr size_t kPieceSize = 64 * 1024;
  return [&file, piece = std::string(kPieceSize, '\0'), offset = int64_t{0}]() mutable {
    // At the end of the file the count is 0, which gives the empty piece that ends the text.
    const size_t count = file.read(offset, piece);
    offset += count;
    return std::string_view(piece.data(), count);
  };
}

}  // namespace

Outcome print_plot(std::string_view command_tail, dos::Files& files) {
  const Job job = parse_command_line(command_tail);
  const std::unique_ptr<dos::File> plot = files.open(job.plot_name, dos::Access::kRead);
  const std::unique_ptr<dos::PrintJob> output =
      job.window ? dos::start_job(job.port, "pdf")
                 : dos::job_for_file(dos::host_path("preview.pdf"));

  PdfWriter pdf([&](std::string_view bytes) { output->write(bytes); });
  Drawing drawing([&](std::string_view content) { pdf.add_ink(content); });
  std::set<std::string> skipped = plot_hpgl(pieces_of(*plot), drawing);
  // Pushes out content that the drawing still buffers, so it must come before pdf.finish.
  drawing.finish();
  const Tiling tiling = tile_drawing(job, drawing.bounds());
  pdf.finish(drawing.bounds(), tiling);
  const std::optional<Bounds> design = drawing.design_bounds();
  // With no ended design part, or no lines or arcs in it, this stays false.
  const bool cut_short = design && !shows_all_of(tiling, *design);
  return {tiling.tiles.size(), output->finish(), std::move(skipped), cut_short};
}

}  // namespace trx
