/*
 * Carries out a whole run: it checks the plot file, writes the print batch, adds an appendix to
 * the plot or replaces the old one, and registers the piece if there is a register. Run keeps the
 * plot name, the drive prefix and a progress flag for its stages, while prepare fixes their order
 * and hands the other results from one to the next. Early ends are exceptions, which
 * prepare_piece_plot turns into exit codes.
 */
#include "piece_printing/prepare_piece_plot.h"

#include <algorithm>

#include "piece_printing/appendix_replacement.h"
#include "piece_printing/directory_rules.h"
#include "piece_printing/file_edit.h"
#include "piece_printing/match_lines.h"
#include "piece_printing/number_rules.h"
#include "piece_printing/print_batch.h"
#include "piece_printing/register.h"
#include "piece_printing/text_rules.h"
#include "piece_printing/trx_options.h"
#include "platform/dos/folder_locks.h"
#include "platform/dos/names.h"

namespace plotprep {
namespace {

constexpr int kNameSize = 128;

// One run: its stages, and what most of them need.
class Run {
 public:
  Run(dos::Files& files, dos::Machine& machine, MessageArea& messages)
      : files_(files), machine_(machine), messages_(messages) {}

  void prepare(std::string_view command_tail) {
    read_command_line(command_tail);
    // The object lives until prepare ends, so the turn also covers registering and the deletion of
    // the backup.
    const dos::FolderLocks turn = await_turn();  // before the screen, while Ctrl+C still works
    messages_.open_status_screen(plot_name_);
    // This has to precede PrintBatch, whose constructor empties printp.bat: by then the plot is
    // known not to be that file.
    const TemporaryNames temporary = place_temporary_files();
    const Piece piece = inspect_plot_file(files_, plot_name_, messages_);
    check_settings_present();

    PrintBatch batch(files_);
    const ActivePrinter active_printer = load_active_printer(files_);
    const OutputDevice device = check_printer_usable(active_printer, machine_.display_adapter());
    announce(device);
    const PageLayout layout = compute_page_layout(active_printer, device, piece, plot_name_);
    announce(layout);
    const TrxOptions options = build_trx_options(plot_name_, piece, active_printer, device, layout);
    batch.write_print_batch(trx_command_line(machine_.tick_count(), options));

    // inspect_plot_file closed its own handle, so the plot is opened again, and this handle goes
    // on to store_appendix.
    std::unique_ptr<dos::File> plot = open_plot_file(files_, plot_name_, messages_);
    const PlotTail tail = check_plot_tail(*plot);
    // The batch is complete by now, so the piece can be printed as it stands. It gets no appendix
    // and no register entry, and the exit code is 0.
    if (tail == PlotTail::kLeaveAlone) return;

    const PrintStamp stamp = take_stamp();
    const SheetGrid grid(layout);
    Appendix appendix;
    write_match_lines(appendix, grid, piece);
    write_piece_labels(appendix, piece, active_printer, stamp, grid.drawing_length,
                       layout.plot_scale);
    write_calibration_box(appendix, grid.drawing_length, layout.plot_scale);
    store_appendix(std::move(plot), tail, temporary, appendix);
    finish_run(piece, stamp, temporary);
  }

  // Gives 4 once the appendix is stored and 3 before that. A RunStopped brings its own code and
  // does not pass through here.
  ExitCode exit_code_of_runtime_error() const {
    return piece_complete_ ? exit_not_registered : exit_runtime_error;
  }

 private:
  void read_command_line(std::string_view command_tail) {
    // A tail of " c:/work/a.plt " becomes "C:\WORK\A.PLT", with "C:" as the drive prefix; a name
    // without a drive leaves the prefix empty.
    plot_name_ = cut_to(upper_ascii(trim_both(command_tail)), kNameSize);
    if (plot_name_.empty()) messages_.stop_without_name();
    std::ranges::replace(plot_name_, '/', '\\');  // the driver would take "/" for an option
    drive_prefix_ = text_slice(plot_name_, 2, 1) == ":" ? cut_to(plot_name_, 2) : "";
  }

  // Runs share the batch, the register, the temporary files and perhaps the piece. Its folder is
  // named as well, because a listing can miss a piece that another run is just replacing.
  dos::FolderLocks await_turn() const {
    // Without a drive prefix the second name is "." again, the same as the first.
    return dos::FolderLocks(
        {".", drive_prefix_ + ".", std::string(dos::folder_of(plot_name_)) + ".", plot_name_});
  }

  // A plot file that is itself one of them, or the batch, would be lost, so it is not accepted.
  TemporaryNames place_temporary_files() {
    // The returned file is dropped at once. The call is there to end the run if the plot cannot be
    // opened, before names are chosen and compared with it.
    open_plot_file(files_, plot_name_, messages_);
    const TemporaryNames names = choose_temporary_names(files_, plot_name_, drive_prefix_);
    for (const std::string& name : {names.copy, names.backup, std::string(kBatchName)}) {
      if (files_.same_entry(plot_name_, name)) stop_as_not_opened(plot_name_, messages_);
    }
    return names;
  }

  void check_settings_present() {
    if (file_exists(files_, settings::kFileName)) return;
    messages_.stop(exit_missing_input, "Cannot find file ZAREREVA.DBF");
  }

  void announce(const OutputDevice& device) {
    for (const Notice& notice : device.notices) messages_.show(notice);
    // The wait is for a change of device; the notices about paper are shown without one.
    if (!device.notices.empty()) messages_.wait_for_key();
  }

  void announce(const PageLayout& layout) {
    for (const Notice& notice : layout.notices) messages_.show(notice);
    // These sizes are already scaled and, for a "/F8" device, swapped.
    messages_.show({4, "Drawing size = " + number_to_text(layout.drawing_length, 12, 3) + ", " +
                           number_to_text(layout.drawing_width, 12, 3)});
    if (!layout.is_scaled()) return;
    messages_.show_scale_warning("Drawing to scale factor requested: " +
                                 number_to_text(layout.plot_scale, 5, 3));
  }

  PrintStamp take_stamp() {
    // The clock is read once here, so that date and time belong to the same moment.
    const dos::DateTime now = machine_.now();
    return {date_to_text(now.date), time_to_text(now.time), current_directory_text()};
  }

  void store_appendix(std::unique_ptr<dos::File> plot, PlotTail tail,
                      const TemporaryNames& temporary, const Appendix& appendix) {
    // Removing the old appendix and storing the new text is one call that works through the
    // temporary files; a plot without an appendix is simply extended at its end.
    if (tail == PlotTail::kOldAppendix) {
      messages_.show({8, "Removing old match lines from " + plot_name_});
      remove_old_appendix(files_, plot_name_, *plot, temporary, appendix.text());
    } else {
      // The size has to be taken before plot is moved into the next call, because the pointer is
      // empty afterwards.
      const Edit at_the_end = {plot->size(), appendix.text()};
      edit_and_close(files_, plot_name_, std::move(plot), {at_the_end});
    }
    // Set after either branch has succeeded, so a run-time error from here on means that the piece
    // itself is complete.
    piece_complete_ = true;
  }

  void finish_run(const Piece& piece, const PrintStamp& stamp, const TemporaryNames& temporary) {
    messages_.set_cursor(5, 0);
    if (file_exists(files_, kRegisterName)) {
      register_piece(files_, plot_name_, piece, stamp, machine_.now().date, messages_);
    }
    // Reached only if registering did not end the run; after a failure there the backup stays on
    // disk.
    delete_quietly(files_, temporary.backup);
  }

  dos::Files& files_;
  dos::Machine& machine_;
  MessageArea& messages_;
  std::string plot_name_, drive_prefix_;
  bool piece_complete_ = false;
};

}  // namespace

int prepare_piece_plot(std::string_view command_tail, dos::Files& files, dos::Machine& machine,
                       screen::Console& console) {
  MessageArea messages(console);
  // Made outside the try block, so that its progress flag can still be read after an error.
  Run run(files, machine, messages);
  try {
    run.prepare(command_tail);
    messages.set_cursor(0, 0);
    messages.flush();
    return exit_ok;
  } catch (const RunStopped& stop) {
    // The message was put on the screen before the throw, so just the code is passed on.
    return stop.code;
  } catch (const RuntimeError& error) {
    messages.show_runtime_error(error);
  } catch (const std::bad_alloc&) {
    messages.show_runtime_error({dos::kNotEnoughMemory, "Not enough memory"});
  }
  return run.exit_code_of_runtime_error();
}

}  // namespace plotprep
