/*
 * Reads the settings table once and gathers the fields of the chosen printer into one
 * ActivePrinter. All printer fields go through one lambda that applies the chosen printer's base,
 * and two typed lambdas on top of it unpack texts and reals.
 */
#include "piece_printing/active_printer.h"

#include "piece_printing/table_binding.h"
#include "piece_printing/text_rules.h"

namespace plotprep {

ActivePrinter load_active_printer(dos::Files& files) {
  TableDeclaration table(files, settings::system_settings);
  table.table_open(settings::kFileName);

  // Any value other than 2 selects the first printer.
  const bool second = std::get<int32_t>(table.field_read(settings::field_number("f_p_prim"))) == 2;
  // The same field names serve for both printers; only the base passed to number differs.
  const auto read = [&](settings::FieldName field) {
    return table.field_read(field.number(second ? settings::kPrinter2Base : 0));
  };
  // std::get throws if the field holds another type, so text, real and whole-number fields must
  // each be read as what they are.
  const auto text = [&](settings::FieldName field) { return std::get<std::string>(read(field)); };
  const auto real = [&](settings::FieldName field) { return std::get<double>(read(field)); };
  const auto is_wide = [&](settings::FieldName field) {
    return text_equal(upper_ascii(text(field)), "W");
  };
  const bool wide = is_wide("f_p1_width") || is_wide("fwidthnuse");

  return {
      .name = text("f_p1_name"),
      .model = text("f_p1_model"),
      .device_class = upper_ascii(text("f_p1_class")),
      .ptype = upper_ascii(text("f_p1_ptype")),
      .paper = upper_ascii(text("f_p1_paper")),
      .text = upper_ascii(text("f_p1_text")),
      .pause = upper_ascii(text("f_p1_pause")),
      .graphics_width = wide ? real("f_p1_gwidw") : real("f_p1_gwidn"),
      .len = real("f_p1_len"),
      .port = text("f_p1_port"),
      .numco = std::get<int32_t>(read("f_p1_numco")),
      .color = text("f_p1_color"),
      .ccode = text("f_p1_ccode"),
      .pre = text("f_p1_pre"),
      .post = text("f_p1_post"),
      .xtr_esc = text("p1_xtr_esc"),
      .misc = text("f_p1_misc"),
      .gvert = real("f_p1_gvert"),
      .ghorz = real("f_p1_ghorz"),
      .spare2 = real("p1_spare2"),
  };
}

}  // namespace plotprep
