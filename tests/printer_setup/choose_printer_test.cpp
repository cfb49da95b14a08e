/*
 * Checks the choice of port, brand and model by running the whole program on scripted keys. Each
 * script leads through the menu to a list, and the picture at the moment the script runs out shows
 * where the bar and the list stand. What a choice stores is then read back from the settings
 * table. The later tests damage or remove the catalogue and its index between runs, since the
 * index file outlives a run.
 */
#include "tests/printer_setup/prnsetup_run.h"
#include "tests/support/allocations.h"

namespace test {
namespace {

// Enter accepts the active printer and c opens the port list; a further Enter accepts the port
// under the bar and leads on to the brands.
const std::string kPorts = "{Enter}c", kBrands = kPorts + "{Enter}";

struct ChoosePrinter : PrnsetupRun {
  // Such as "B01 [B02] B12": the list's first entry, the one under the bar, and its last.
  std::string list_after(const std::string& keys) {
    // The list fills rows 9 to 20, twelve entries, and 0x2F marks the bar. If two rows were
    // marked, both would appear between the brackets. With the list closed the same cells hold the
    // form behind it, which reads "MAK [] MOD".
    run(keys);
    std::string bar, last;
    for (int row = 9; row <= 20; ++row) {
      if (view.attribute(row, 57) == 0x2F) bar += view.text(row, 35, 3);
      if (view.text(row, 35, 1) != " ") last = view.text(row, 35, 3);
    }
    return view.text(9, 35, 3) + " [" + bar + "] " + last;
  }
};

TEST_F(ChoosePrinter, OffersOnlyThePortsThatExist) {
  // Setting COM2 makes COM1 available as well, but not LPT2.
  setenv("VM2_COM2", "x", 1);
  run(kPorts + "{Down}");
  EXPECT_SHOWS(view, 7, 35, " Printer 1 ", 0x70);
  EXPECT_SHOWS(view, 8, 40, "Printer Brand", 0x7F);
  EXPECT_SHOWS(view, 9, 35, "MAKE                   ", 0x30);
  EXPECT_SHOWS(view, 10, 39, "\xC4Printer Model\xC4", 0x7F);
  EXPECT_SHOWS(view, 11, 25, " LPT1 ", 0x70);
  // Attribute 0x77 has the same colour for text and background, so the missing port cannot be
  // seen, and one Down moves the bar from LPT1 straight to COM1.
  EXPECT_SHOWS(view, 13, 25, " LPT2 ", 0x77);
  EXPECT_SHOWS(view, 15, 25, " COM1 ", 0x3E);
  for (const auto& [keys, port] :
       {std::pair("{Down 9}", "COM2"), {"", "LPT1"}, {"{End}{Up}", "COM1"}}) {
    // Leaving with Esc still stores the port under the bar.
    run(kPorts + keys + "{Esc}");
    EXPECT_EQ(stored("f_p1_port"), port);
  }
}

TEST_F(ChoosePrinter, EndsWithZeroWhenThePortListCannotBeMade) {
  // With this one allocation refused, the window cannot be opened; status 8 is the DOS number for
  // lack of memory, and the run ends with 0.
  refuse_allocation_of(9 * 11 * sizeof(screen::Cell));  // what the list's window covers
  EXPECT_EQ(run(kPorts + " "), 0);
  EXPECT_SHOWS(view, 11, 40, "* Error *", 0x4F);
  EXPECT_SHOWS(view, 12, 30, "Equipment error - status =8", 0x4F);
}

TEST_F(ChoosePrinter, TheBrandListScrollsAndPages) {
  // A page moves the bar eleven entries, so that one entry of the twelve remains in sight, and
  // puts the entry reached on top. From B08 it leads to B19, and three pages from B01 would reach
  // 34 and stop at B30. Going back from there gives 30 - 11 = 19.
  const std::pair<std::string, std::string> cases[] = {
      {"{Up}", "B01 [B01] B12"},           {"{Down 11}", "B01 [B12] B12"},
      {"{Down 13}", "B03 [B14] B14"},      {"{Down 13}{Up 12}", "B02 [B02] B13"},
      {"{Down 40}", "B19 [B30] B30"},      {"{Down 40}{Up}", "B19 [B29] B30"},
      {"{PgDn}", "B12 [B12] B23"},         {"{Down 7}{PgDn}{Down}", "B19 [B20] B30"},
      {"{PgDn 2}{Down}", "B23 [B24] B30"}, {"{PgDn 3}", "B30 [B30] B30"},
      {"{PgDn 3}{PgUp}", "B19 [B19] B30"}, {"{Down 5}{PgUp}", "B01 [B01] B12"},
      {"{Right}", "MAK [] MOD"},
  };
  for (const auto& [keys, list] : cases) EXPECT_EQ(list_after(kBrands + keys), list) << keys;
}

TEST_F(ChoosePrinter, TheModelListStaysWithinItsBrand) {
  // B02 has neighbours on both sides in the index, so a list that ran over its end would show
  // models of B01 or B03.
  const std::string models = kBrands + "{Down}{Enter}";
  const std::pair<std::string, std::string> cases[] = {
      {models + "{Esc}", "MAK [] MOD"},
      {kBrands + "{Enter}{Down}{PgDn}", "A m [A m] A m"},        // the table's last record
      {kBrands + "{PgDn 3}{Enter}{Up}{PgUp}", "Onl [Onl] Onl"},  // and its first
      {models + "{Up}{PgUp}", "M01 [M01] M12"},
      {models + "{Down 40}", "M19 [M30] M30"},
      {models + "{PgDn}{Up}", "M11 [M11] M22"},
      {models + "{PgDn 2}", "M23 [M23] M30"},
      {models + "{PgDn 3}", "M30 [M30] M30"},
      {models + "{PgDn 3}{PgUp}{Right}", "M19 [M19] M30"},
  };
  for (const auto& [keys, list] : cases) EXPECT_EQ(list_after(keys), list) << keys;
  EXPECT_SHOWS(view, 8, 35,
               "\xB4"
               "B02\xC4",
               0x7F);
  EXPECT_SHOWS(view, 25, 13, "Press <Esc> or Left Arrow when finished selecting printer    ", 0x1F);
}

TEST_F(ChoosePrinter, AModelIsCopiedIntoTheActivePrinterOnly) {
  // The "x" values tell apart what a choice overwrites and what it leaves: the style and the port
  // must survive, while the fields set in the loop must not keep their x.
  data::Values settings = {
      {"f_p_prim", "2"}, {"fvid_card", "VGA"}, {"f_p2_port", "COM3"}, {"f_p2_style", "x"}};
  for (const char* name : {"f_p2_ccode", "f_p2_pre", "f_p2_post", "p2_xtr_esc", "f_p2_width"}) {
    settings[name] = "x";
  }
  configure(settings);
  run(kBrands + "{Enter 2}");
  // The catalogue's name has 24 characters and is shown and stored with the first 23.
  EXPECT_SHOWS(view, 11, 35, "A model with a long nam", 0x30);
  EXPECT_EQ(read_file("ZAREREVA.DBF"),
            settings_with({{"f_p_prim", "2"},      {"fvid_card", "VGA"},
                           {"f_p2_port", "COM3"},  {"f_p2_style", "x"},
                           {"f_p2_name", "B01"},   {"f_p2_model", "A model with a long nam"},
                           {"f_p2_class", "/FI"},  {"f_p2_simlr", "Like"},
                           {"f_p2_ptype", "IJ"},   {"f_p2_text", "G"},
                           {"f_p2_paper", "S"},    {"f_p2_color", "CMY"},
                           {"f_p2_numco", "3"},    {"f_p2_width", "N"},
                           {"f_p2_gwidn", "1"},    {"f_p2_gwidw", "2"},
                           {"f_p2_twidn", "3"},    {"f_p2_twidw", "4"},
                           {"f_p2_len", "5"},      {"f_p2_xcpi", "10"},
                           {"f_p2_ylpi", "6"},     {"f_p2_pause", "Y"},
                           {"f_p2_mode", "G"},     {"f_p2_gvert", "1.00"},
                           {"f_p2_ghorz", "1.00"}, {"f_p2_tvert", "1.00"},
                           {"f_p2_thorz", "1.00"}, {"f_p2_misc", "misc"},
                           {"p2_spare2", "1.000"}}));

  // B04 has class NO and so gets text mode T, B03 of type VD gets 0 for both pitches, and B02 of
  // type LS gets paper S. The five values are joined in the order mode, paper, pause, characters
  // and lines per inch.
  for (const auto& [brand, derived] :
       {std::pair("{Down 3}", "T C N 10 6"), {"{Down 2}", "G C N 0 0"}, {"{Down}", "G S N 10 6"}}) {
    run(kBrands + brand + "{Enter 2}");
    EXPECT_EQ(stored("f_p2_mode") + " " + stored("f_p2_paper") + " " + stored("f_p2_pause") + " " +
                  stored("f_p2_xcpi") + " " + stored("f_p2_ylpi"),
              derived);
  }
}

TEST_F(ChoosePrinter, AnIndexLeftWithoutKeysIsBuiltAgain) {
  // The index keeps the 645 bytes it had when the run broke off; the next run must notice that it
  // is unusable and build it again, just as it does for an empty file.
  run(kBrands);  // the terminal goes away before the index is closed
  EXPECT_EQ(fs::file_size("iname.tpx"), 645u);
  EXPECT_EQ(list_after(kBrands), "B01 [B01] B12");
  write_file("iname.tpx", "");
  EXPECT_EQ(list_after(kBrands), "B01 [B01] B12");

  const std::string long_folder(70, 'd');
  write_file(long_folder + "/iname.tpx", std::string(2000, 'x'));
  // The third argument is the folder in which the index is sought. The 2000 bytes there are
  // neither empty nor a valid index, so the program stops with 1 and does not rebuild it.
  EXPECT_EQ(run(kBrands, {"C", "unused", long_folder + "\\"}), 1);
  EXPECT_TRUE(view.contains("Index File created with different key size !"));
}

TEST_F(ChoosePrinter, CopiesNothingFromARecordThatIsNotThere) {
  // A run closed properly leaves a complete index for all 59 records, which the first pass below
  // then meets with a shorter table.
  run(kBrands + "{Esc}");
  for (const bool with_old_index : {true, false}) {
    // Byte 4 of a DBF header is the low byte of the record count. With 2 records most index
    // entries point past the end of the table; with 0 and no index, the new one is empty. Either
    // way the printer's name must stay as it was.
    write_file("prtlist.dbf", long_catalogue().replace(4, 1, 1, with_old_index ? 2 : 0));
    if (!with_old_index) fs::remove("iname.tpx");
    EXPECT_EQ(run(kBrands + "{Enter 2}{Down}{PgDn}{Up}{PgUp}{Enter 2}{Esc 4}"), 195);
    EXPECT_EQ(stored("f_p1_name"), "MAKE");
  }
}

}  // namespace
}  // namespace test
