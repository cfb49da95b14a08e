/*
 * Builds small input files in memory and reads single fields back from a settings table. The plot
 * and the tables come from short text forms that the data tools turn into bytes.
 */
#include "tests/support/samples.h"

#include "data/tools/plot_text.h"
#include "piece_printing/settings_layout.h"
#include "platform/dos/text.h"

namespace test {

std::string piece(std::string_view length, std::string_view width, std::string_view drawing) {
  return data::plot_from_text("IN;SP0;<AT 58>LB    1500         LENGTH    " +
                              dos::pad_left(length, 6) + " WIDTH      " + dos::pad_left(width, 5) +
                              "<ETX>;<AT 127>LBAnna<ETX>;PU0,0;LBSleeve<ETX>;SP1;<AT 256>" +
                              std::string(drawing) + "<EOT>");
}

std::string settings_with(data::Values changes) {
  // The caller's changes are already in the map and insert leaves existing keys alone, so these
  // defaults fill only the gaps.
  changes.insert({{"fmonitor", "C"},
                  {"fdatadriv", "C"},
                  {"f_p_prim", "1"},
                  {"f_p1_name", "MAKE"},
                  {"f_p1_model", "MODEL"},
                  {"f_p1_class", "/FL"},
                  {"f_p1_ptype", "LS"},
                  {"f_p1_mode", "G"},
                  {"f_p1_paper", "S"},
                  {"f_p1_gwidn", "8.00"},
                  {"f_p1_len", "10.50"},
                  {"f_p1_port", "LPT1"},
                  {"f_p1_gvert", "1.00"},
                  {"f_p1_ghorz", "1.00"},
                  {"p1_spare2", "1.000"}});
  return data::make_settings(changes);
}

std::string setting_in(std::string_view table, std::string_view name) {
  // The offset grows by the width of each field passed over, so system_settings must list the
  // fields in the order in which the bytes hold them. An unknown name runs through the whole list
  // and throws.
  size_t offset = 2849 + 1;
  for (const settings::Field& field : settings::system_settings) {
    if (field.name == name) return std::string(dos::strip_back(table.substr(offset, field.width)));
    offset += field.width;
  }
  throw std::invalid_argument("no such setting");
}

std::string empty_register() {
  return data::table_from_text("pname C 12 | char_dt C 17 | descrip C 50 | who C 20");
}

}  // namespace test
