/*
 * Checks the form for the active printer's settings: what it shows, when it stores, and how it
 * copes with a damaged table. Each test writes the settings, runs the program up to or beyond the
 * form, and looks at the screen or reads the table back. Entries stay in the form until it is
 * left, so the stopping point of a script decides what can be found in the file.
 */
#include "tests/printer_setup/prnsetup_run.h"

namespace test {
namespace {

using ConfigForm = PrnsetupRun;

TEST_F(ConfigForm, ShowsTheActivePrinter) {
  configure({{"f_p_prim", "2"},
             {"f_p2_name", "Ab"},
             {"f_p2_model", "Cd"},
             {"f_p2_simlr", "Like"},
             {"f_p2_mode", "T"},
             {"p2_spare2", "  1.250"}});
  // Up on the first entry wraps round to the last, the plot scale, and PgUp leaves the cursor
  // there.
  run("{Enter}p{Up}{PgUp}");
  EXPECT_SHOWS(view, 1, 28, "Setup Printer #2  (Ab, Cd)", 0x70);
  EXPECT_SHOWS(view, 4, 2, "Text or Graphics Mode? (T/G) ", 0x70);
  EXPECT_SHOWS(view, 4, 31, "T", 0x0F);
  EXPECT_SHOWS(view, 10, 2, "Printer similar to   : Like", 0x70);
  EXPECT_SHOWS(view, 18, 25, std::string(40, ' '), 0x0F);
  EXPECT_SHOWS(view, 20, 2, "Data Drive Letter?   :\\", 0x70);
  EXPECT_SHOWS(view, 22, 25, "1.25   ", 0x0F);
  EXPECT_SHOWS(view, 25, 30, "Enter Plot Scale Factor", 0x1F);
  // The cursor counts from 0, so 21, 24 is the same cell as row 22, column 25 above.
  EXPECT_EQ(view.picture.cursor, (screen::Cursor{21, 24, true, true}));
}

TEST_F(ConfigForm, StoresEveryEntryWhenItIsLeft) {
  // The empty Enter passes over the plot scale and wraps to the monitor, where x replaces the m
  // typed at first.
  const std::string edits =
      "{Enter}pm{Enter}c{Down}y{Enter}w{Enter}red{Enter}a{Enter}b{Enter}c{Enter}d{Enter}{Enter}x";
  run(edits);
  // The script ended inside the form, so neither M nor X has reached the table.
  EXPECT_EQ(stored("fmonitor"), "C");
  run(edits + "{PgDn}");
  const data::Values expected = {{"fmonitor", "X"},     {"f_p1_paper", "C"},   {"f_p1_pause", "Y"},
                                 {"f_p1_width", "W"},   {"f_p1_ccode", "RED"}, {"f_p1_pre", "A"},
                                 {"f_p1_post", "B"},    {"p1_xtr_esc", "C"},   {"fdatadriv", "D"},
                                 {"p1_spare2", "1.000"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(stored(name), value) << name;
  configure({});
  EXPECT_EQ(run(edits + "{PgDn}{Esc 2}"), 'D');
}

TEST_F(ConfigForm, StoresThePlotScaleAsItIsTyped) {
  run("{Enter}p{Up}0.5{Esc}");
  // The number is stored with three decimals, aligned to the right in seven characters.
  EXPECT_EQ(stored("p1_spare2"), "  0.500");
}

TEST_F(ConfigForm, DoesNotHangOnFieldsOfAnUnknownType) {
  // After the 32 bytes of the header come the field descriptors, and byte 11 of a descriptor is
  // the type. This changes the type of the first field, and the run must still end normally.
  write_file("ZAREREVA.DBF", settings_with().replace(32 + 11, 1, "M"));
  EXPECT_EQ(run("{Enter}p{Esc 3}"), 195);
}

}  // namespace
}  // namespace test
