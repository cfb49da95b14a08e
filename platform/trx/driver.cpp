#include "platform/trx/driver.h"

#include "platform/dos/host.h"
#include "platform/dos/names.h"
#include "platform/dos/ports.h"
#include "platform/trx/pdf.h"
#include "platform/trx/plotter.h"

namespace trx {
namespace {

// Returns its host path. An earlier preview stays until the new one is whole.
std::string write_preview(std::string_view pdf, dos::Files& files) {
  constexpr char kName[] = "preview.pdf", kDraftName[] = "preview.tmp";
  const std::unique_ptr<dos::File> draft = files.create(kDraftName);
  try {
    draft->write(0, pdf);
    draft->close();
    files.rename(kDraftName, kName);
  } catch (const dos::Error&) {
    files.remove(kDraftName);
    throw;
  }
  return dos::host::real_path(dos::host_path(kName)).value_or(kName);
}

}  // namespace

Outcome print_plot(std::string_view command_tail, dos::Files& files) {
  const Job job = parse_command_line(command_tail);
  Drawing drawing;
  std::set<std::string> skipped = plot_hpgl(files.read_whole(job.plot_name), drawing);
  const Tiling tiling = tile_drawing(job, drawing.bounds());
  const std::string pdf = make_pdf(std::move(drawing), tiling);
  return {tiling.tiles.size(),
          job.window ? dos::send_to_port(job.port, "pdf", pdf) : write_preview(pdf, files),
          std::move(skipped)};
}

}  // namespace trx
