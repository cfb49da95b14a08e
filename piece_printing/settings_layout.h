// The 88 fields of the settings record in ZAREREVA.DBF. plotprep finds them by name and width and
// prnsetup by position, so names, order and widths all bind. See docs/tables.md.
#pragma once

#include <stdexcept>
#include <string_view>

namespace settings {

inline constexpr std::string_view kFileName = "zarereva.dbf";

struct Field {
  std::string_view name;
  char type;
  int width;
  int decimals = 0;
};

// clang-format off
inline constexpr Field system_settings[] = {
    {"fmonitor", 'C', 1},       {"fvid_card", 'C', 4},      {"fdatadriv", 'C', 1},
    {"fdatapath", 'C', 20},     {"fforp", 'C', 1},          {"frorl", 'C', 1},
    {"fseam", 'N', 6, 4},       {"fconvert", 'C', 6},       {"fmetric", 'C', 1},
    {"fpat_serno", 'C', 6},     {"ftandy1000", 'C', 1},     {"fcurstatus", 'C', 20},
    {"fwidthnuse", 'C', 1},     {"ffit", 'C', 1},           {"fscale", 'N', 4, 2},
    {"f_p_prim", 'N', 1},

#define PRINTER_CONFIG(p)                                                                     \
    {"f_" p "_name", 'C', 23},    {"f_" p "_model", 'C', 23},   {"f_" p "_class", 'C', 12},   \
    {"f_" p "_simlr", 'C', 28},   {"f_" p "_ptype", 'C', 2},    {"f_" p "_text", 'C', 1},     \
    {"f_" p "_paper", 'C', 1},    {"f_" p "_style", 'C', 1},    {"f_" p "_color", 'C', 4},    \
    {"f_" p "_numco", 'N', 2},    {"f_" p "_ccode", 'C', 12},   {"f_" p "_width", 'C', 1},    \
    {"f_" p "_twidn", 'N', 5, 2}, {"f_" p "_twidw", 'N', 5, 2}, {"f_" p "_gwidn", 'N', 5, 2}, \
    {"f_" p "_gwidw", 'N', 5, 2}, {"f_" p "_len", 'N', 5, 2},   {"f_" p "_xcpi", 'N', 5},     \
    {"f_" p "_ylpi", 'N', 5},     {"f_" p "_pause", 'C', 1},    {"f_" p "_mode", 'C', 1},     \
    {"f_" p "_pre", 'C', 20},     {"f_" p "_post", 'C', 20},    {"f_" p "_gvert", 'N', 4, 2}, \
    {"f_" p "_ghorz", 'N', 4, 2}, {"f_" p "_tvert", 'N', 4, 2}, {"f_" p "_thorz", 'N', 4, 2}, \
    {"f_" p "_port", 'C', 4},     {p "_xtr_esc", 'C', 40},      {"f_" p "_misc", 'C', 20},    \
    {"f_" p "_ndots", 'N', 2},    {p "_spare1", 'C', 23},       {p "_spare2", 'N', 7, 3}
    PRINTER_CONFIG("p1"),
    PRINTER_CONFIG("p2"),
#undef PRINTER_CONFIG

    {"fxmax", 'N', 6, 3},       {"fymax", 'N', 6, 3},       {"spare1", 'C', 23},
    {"spare2", 'C', 23},        {"spare3", 'N', 7, 3},      {"spare4", 'N', 7, 3},
};
// clang-format on

inline constexpr int kFieldCount = std::size(system_settings);

// A field's number, counted from 1. A misspelt name does not compile.
consteval int field_number(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (system_settings[i].name == name) return i + 1;
  }
  throw std::invalid_argument("no such settings field");
}

// A field of printer 2 has the number of printer 1's plus this.
inline constexpr int kPrinter2Base = field_number("f_p2_name") - field_number("f_p1_name");

// A field by its name, checked when the program is compiled. With `base` kPrinter2Base, a field of
// printer 1 stands for that of printer 2; the system's own fields are the same for both.
class FieldName {
 public:
  consteval FieldName(const char* name) : number_(field_number(name)) {}

  constexpr int number(int base = 0) const {
    const bool of_printer_1 =
        number_ >= field_number("f_p1_name") && number_ < field_number("f_p2_name");
    return of_printer_1 ? number_ + base : number_;
  }

 private:
  int number_;
};

// Correction factors count only when both are above this; an empty field reads as 0.
inline constexpr double kLeastCorrection = 0.5;

}  // namespace settings
