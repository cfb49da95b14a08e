/*
 * Checks how the program starts, ends and moves through its menus. At the start it needs an
 * argument, a settings table and a printer catalogue, and it must leave the tables alone when
 * their layout is wrong. At the end its exit code carries the data drive and the colour choice to
 * the caller. The menu tests stop the script at a chosen key and inspect the picture, so they
 * depend on the colours that mark the bar.
 */
#include "tests/printer_setup/prnsetup_run.h"

namespace test {
namespace {

using StartUp = PrnsetupRun;
using Menu = PrnsetupRun;

TEST_F(StartUp, NeedsAnArgument) {
  EXPECT_EQ(run("", {}), 2);
  // The program ends here without waiting for a key, so the text is sought in what was last shown
  // and not in the usual view.
  EXPECT_SHOWS(console.shown, 12, 22, "This Program Must Be Run From VM2", 0x0F);
  EXPECT_EQ(console.bells, 1);
}

TEST_F(StartUp, HandsBackTheDataDriveAndTheColourChoice) {
  // The code is the drive letter, with 128 added when the monitor is a capital C: 67 + 128 = 195,
  // and D with M gives just 68. An empty drive counts as a blank, 32 + 128 = 160.
  const struct {
    const char *drive, *monitor;
    int code;
  } cases[] = {{"C", "C", 195}, {"D", "M", 68}, {"C", "c", 67}, {"", "C", 160}};
  for (const auto& c : cases) {
    configure({{"fdatadriv", c.drive}, {"fmonitor", c.monitor}, {"f_p_prim", "3"}});
    EXPECT_EQ(run("{Esc}"), c.code);
    // The active printer 3 is out of range and is stored as 1.
    EXPECT_EQ(stored("fvid_card") + stored("f_p_prim"), "VGA1");
  }
  // Bytes 1 to 3 of a DBF header hold the date of the last update, with the year counted from
  // 1900. Nothing else in the catalogue may change.
  EXPECT_EQ(read_file("prtlist.dbf"), long_catalogue().replace(1, 3, "\x7C\x03\x0F"));
}

TEST_F(StartUp, AsksForTheCatalogueDisk) {
  fs::create_directory("disk");
  fs::rename("prtlist.dbf", "disk/prtlist.dbf");
  // None of the three keys, Esc included, gets past the request while the disk is missing.
  EXPECT_EQ(run("x{Esc}y"), 2);
  EXPECT_SHOWS(view, 11, 33, "\xB3Place Disk 2\xB3", 0x0F);
  EXPECT_SHOWS(view, 12, 34, " in Drive B ", 0x0F);
  EXPECT_EQ(console.bells, 4);
  EXPECT_EQ(read_file("ZAREREVA.DBF"), settings_with());

  // With drive B mapped to the folder, the catalogue is found there and the first key already
  // belongs to the menu.
  setenv("VM2_DRIVE_B", "disk", 1);
  EXPECT_EQ(run("{Esc}"), 195);
}

TEST_F(StartUp, RefusesTablesOfAnotherLayoutAndWritesNothing) {
  const std::map<std::string, std::string> sound = {{"ZAREREVA.DBF", settings_with()},
                                                    {"prtlist.dbf", long_catalogue()}};
  // The first row sets the record count to 0, and the second changes the length of the 88th field,
  // byte 16 of its 32-byte descriptor. The other two put a sound table under the wrong name.
  const std::pair<std::string, std::string> cases[] = {
      {"ZAREREVA.DBF", settings_with().replace(4, 1, 1, '\0')},
      {"ZAREREVA.DBF", settings_with().replace(88 * 32 + 16, 1, "\x06")},
      {"ZAREREVA.DBF", long_catalogue()},
      {"prtlist.dbf", empty_register()},
  };
  for (const auto& [damaged, damage] : cases) {
    // Starting from a fresh copy of the sound pair undoes the damage of the previous case.
    auto tables = sound;
    tables[damaged] = damage;
    for (const auto& [name, bytes] : tables) write_file(name, bytes);
    EXPECT_EQ(run("{Esc}"), 1);
    EXPECT_TRUE(view.contains("Invalid DBF File structure !"));
    for (const auto& [name, bytes] : tables) EXPECT_EQ(read_file(name), bytes);
  }
}

TEST_F(Menu, ThePrinterUnderTheBarBecomesActiveEvenOnEsc) {
  // Neither Left nor Down moves the bar off the first printer. The argument's case matters: m
  // gives the coloured bar, 0x3E, and M the plain one, 0x0F.
  run("{Left}{Down}", {"m"});
  EXPECT_SHOWS(view, 8, 25, "\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCDSelect Printer\xCD", 0x7F);
  EXPECT_SHOWS(view, 9, 28, " Printer 1 ", 0x3E);
  EXPECT_SHOWS(view, 11, 27, std::string(30, ' '), 0x00);
  EXPECT_SHOWS(view, 25, 15, "Press <Esc> when finished, <return> or \x11\xD9 to continue", 0x1F);
  run("{Right 2}", {"M"});
  EXPECT_SHOWS(view, 9, 28, " Printer 1 ", 0x70);
  EXPECT_SHOWS(view, 9, 43, " Printer 2 ", 0x0F);
  EXPECT_EQ(run("{Right}{Esc}"), 195);
  EXPECT_EQ(stored("f_p_prim"), "2");
  // The next run starts with the bar on the printer stored by the one before.
  run("");
  EXPECT_SHOWS(view, 9, 43, " Printer 2 ", 0x3E);
}

TEST_F(Menu, TheBarStopsAtBothEndsAndSkipsTheHeading) {
  // The items stand in rows 8, 9, 13 and 14, and the bar passes over the rows between. Nine steps
  // down stop at row 14 and do not wrap.
  run("{Enter}{Up}{Down 9}");
  EXPECT_SHOWS(view, 8, 28, "C", 0x7E);
  EXPECT_SHOWS(view, 8, 29, "hoose Printer", 0x70);
  EXPECT_SHOWS(view, 10, 26, "\xC6" + std::string(16, '\xCD') + "\xB5", 0x7F);
  EXPECT_SHOWS(view, 13, 30, "T", 0x7E);
  EXPECT_SHOWS(view, 14, 27, " Graphics Mode  ", 0x3E);
  // Three steps down reach row 14, and two up lead over 13 back to 9.
  run("{Enter}{Down 3}{Up 2}");
  EXPECT_SHOWS(view, 9, 27, " Printer Config ", 0x3E);

  // For a printer of class NO the graphics item is left out, so the text test becomes the last
  // stop.
  configure({{"f_p1_class", "NO"}});
  run("{Enter}{Down 9}");
  EXPECT_SHOWS(view, 13, 27, "   Text mode    ", 0x3E);
  EXPECT_FALSE(view.contains("Graphics Mode"));
}

TEST_F(Menu, ItemsRunByLetterAltOrEnter) {
  const struct {
    std::vector<std::string> ways;
    const char* title;
  } items[] = {{{"c", "C", "{Alt c}", "{Enter}"}, "Printer Brand"},
               {{"p", "{Alt p}", "{Down}{Enter}"}, "Setup Printer #1"},
               {{"T", "{Alt t}", "{Down 2}{Enter}"}, "Test Text mode Printing"},
               {{"g", "{Alt g}", "{Down 3}{Enter}"}, "Test Graphics mode Printing"}};
  for (const auto& item : items) {
    for (const std::string& keys : item.ways) {
      run("{Enter}" + keys);
      EXPECT_TRUE(view.contains(item.title)) << keys;
    }
  }
}

TEST_F(Menu, IsDrawnAnewOnlyAfterEnter) {
  // A letter starts the item without moving the bar, and after Esc both the bar in row 9 and the
  // test's own text remain on the screen.
  run("{Enter}{Down}t{Esc}");
  EXPECT_EQ(view.attribute(9, 27), 0x3E);
  EXPECT_TRUE(view.contains("Printer test in TEXT mode"));
  // Started with Enter, the same test returns to a freshly drawn menu with the bar back in row 8.
  run("{Enter}{Down 2}{Enter}{Esc}");
  EXPECT_EQ(view.attribute(8, 27), 0x3E);
  EXPECT_SHOWS(view, 25, 17, "Select item, press <Enter> (<Esc> when finished)", 0x1F);
  EXPECT_FALSE(view.contains("TEXT MODE"));
}

}  // namespace
}  // namespace test
