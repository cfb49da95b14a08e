/*
 * Opens a plot file and picks facts about the piece out of fixed places in it. inspect_plot_file
 * joins the directory entry, the header label and the description into a Piece, or ends the run
 * with a message; the other readers work on a file that the caller holds open. File offsets count
 * from 0, but positions within a text count from 1.
 */
#include "piece_printing/plot_file.h"

#include <algorithm>

#include "piece_printing/directory_rules.h"
#include "piece_printing/number_rules.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

constexpr int kHeaderAreaSize = 127, kHeaderTailSize = 50;
constexpr int kDescriptionAreaOffset = 113, kDescriptionAreaSize = 127, kDescriptionSize = 50;
constexpr int kWhoOffset = 129, kWhoSize = 50;
constexpr double kLeastWidth = 6.5;

std::string read_text(dos::File& plot, int64_t offset, int count) {
  return text_of_bytes(plot.read_text(offset, count));
}

// Without an ETX, find gives npos and the whole text is kept.
std::string up_to_etx(const std::string& text) { return text.substr(0, text.find(ETX)); }

// The last 50 characters of the header label; empty when it is shorter.
std::string read_header_tail(dos::File& plot) {
  // With an ETX at offset 120 the tail is bytes 70 to 119. With none, npos is capped to 127 and
  // the tail is bytes 77 to 126.
  const size_t end =
      std::min<size_t>(plot.read_text(0, kHeaderAreaSize).find(ETX), kHeaderAreaSize);
  return end < kHeaderTailSize ? "" : read_text(plot, end - kHeaderTailSize, kHeaderTailSize);
}

// False when the header label is not one of a piece.
bool read_header_label(dos::File& plot, Piece& piece) {
  const std::string header_tail = read_header_tail(plot);
  // Columns of the tail: base y in 1 to 8, the word LENGTH in 18 to 23, the length in 28 to 33 and
  // the width in 46 to 50. Text that is no number reads as 0, so such a width is raised to 6.5,
  // while a length of 0 is accepted.
  piece.label_base_y = text_to_number(text_slice(header_tail, 1, 8));
  piece.piece_length = text_to_number(text_slice(header_tail, 28, 6));
  piece.piece_width = text_to_number(text_slice(header_tail, 46, 5));
  if (real_compare(piece.piece_width, kLeastWidth) < 0) piece.piece_width = kLeastWidth;
  return text_equal(text_slice(header_tail, 18, 6), "LENGTH") && piece.piece_length >= 0 &&
         std::max(piece.piece_length, piece.piece_width) < kAbsurdSize;
}

void read_directory_facts(dos::Files& files, const std::string& plot_name, Piece& piece) {
  const std::optional<dos::DirectoryEntry> found = find_file(files, plot_name);
  // A missing entry does not end the run; name, date, time and size just stay empty. A size above
  // 999999 does not fit its six characters and becomes asterisks.
  if (!found) return;
  piece.bare_name = cut_to(found->name, 20);
  piece.file_date = date_to_text(found->modified.date);
  piece.file_time = time_to_text(found->modified.time);
  piece.file_size = number_to_text(static_cast<double>(found->size), 6, 0);
}

}  // namespace

void stop_as_not_opened(const std::string& plot_name, MessageArea& messages) {
  messages.stop(exit_missing_input, "Cannot open " + plot_name);
}

std::unique_ptr<dos::File> open_plot_file(dos::Files& files, const std::string& plot_name,
                                          MessageArea& messages) {
  try {
    return files.open(plot_name, dos::Access::kReadWrite);
  } catch (const dos::Error&) {
    // This call throws, so the function never ends without returning a file.
    stop_as_not_opened(plot_name, messages);
  }
}

Piece inspect_plot_file(dos::Files& files, const std::string& plot_name, MessageArea& messages) {
  const std::unique_ptr<dos::File> plot = open_plot_file(files, plot_name, messages);
  Piece piece;
  read_directory_facts(files, plot_name, piece);
  if (!read_header_label(*plot, piece)) {
    messages.stop(exit_not_a_plot_file, plot_name + " is not a valid Velmora 2 file");
  }
  piece.piece_description = read_description(*plot);
  plot->close();
  return piece;
}

// The description is the label after the area's first ETX: "<ETX>;PU x,y;LB<description><ETX>".
std::string read_description(dos::File& plot) {
  constexpr int kLongestMove = 30;
  const std::string area = read_text(plot, kDescriptionAreaOffset, kDescriptionAreaSize);
  // For "<ETX>;PU1,2;LBtext" the ETX is at 1, so the move starts at 3. Its semicolon is the 6th
  // character from there, and skipping "LB" puts the description at 3 + 6 + 2 = 11.
  const int move_start = text_find(char_text(ETX), area) + 2;
  const int move_length = text_find(";", text_slice(area, move_start, kLongestMove));
  return up_to_etx(text_slice(area, move_start + move_length + 2, kDescriptionSize));
}

std::string read_who_text(dos::File& plot) {
  return up_to_etx(read_text(plot, kWhoOffset, kWhoSize));
}

PlotTail check_plot_tail(dos::File& plot) {
  // The offset is held at 0 for a file shorter than three bytes, where size less 3 would be
  // negative.
  const std::string tail = read_text(plot, std::max<int64_t>(plot.size() - 3, 0), 3);
  if (text_equal(tail, "SI ")) return PlotTail::kLeaveAlone;
  return text_equal(tail, "SI;") ? PlotTail::kOldAppendix : PlotTail::kNoAppendix;
}

}  // namespace plotprep
