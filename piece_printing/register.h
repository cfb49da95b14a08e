#pragma once

#include "piece_printing/piece_labels.h"
#include "piece_printing/settings_layout.h"

namespace plotprep {

inline constexpr std::string_view kRegisterName = "registry.dbf";

inline constexpr settings::Field register_entry[] = {
    {"pname", 'C', 12}, {"char_dt", 'C', 17}, {"descrip", 'C', 50}, {"who", 'C', 20}};

// Appends the piece to the register, which must exist. Ends the run when the plot file cannot be
// read again.
void register_piece(dos::Files& files, const std::string& plot_name, const Piece& piece,
                    const PrintStamp& stamp, dos::Date today, MessageArea& messages);

}  // namespace plotprep
