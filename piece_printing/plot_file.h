// Reading a piece's plot file; docs/plot-files.md has its layout.
#pragma once

#include <string>

#include "piece_printing/message_area.h"
#include "platform/dos/files.h"

namespace plotprep {

inline constexpr char ETX = '\x03';  // ends a label
inline constexpr char EOT = '\x04';  // ends the design program's part

// No piece or drawing reaches this many inches; one that claims to would fill a disk with pages.
inline constexpr double kAbsurdSize = 1000;

// What the plot file and its directory entry say of a piece.
struct Piece {
  std::string bare_name, file_date, file_time, file_size;
  double piece_length = 0, piece_width = 0;  // inches
  double label_base_y = 0;                   // plotter units
  std::string piece_description;
};

// Opens the file for reading and writing, or ends the run with "Cannot open".
std::unique_ptr<dos::File> open_plot_file(dos::Files& files, const std::string& plot_name,
                                          MessageArea& messages);
[[noreturn]] void stop_as_not_opened(const std::string& plot_name, MessageArea& messages);

// Ends the run when the file cannot be opened or has no valid header label.
Piece inspect_plot_file(dos::Files& files, const std::string& plot_name, MessageArea& messages);

std::string read_description(dos::File& plot);
std::string read_who_text(dos::File& plot);

enum class PlotTail {
  kLeaveAlone,   // "SI "
  kOldAppendix,  // "SI;"
  kNoAppendix,
};
PlotTail check_plot_tail(dos::File& plot);

}  // namespace plotprep
