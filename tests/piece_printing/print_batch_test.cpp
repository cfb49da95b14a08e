/*
 * Checks the batch file that a run leaves for TRX: its exact bytes once, then the options that
 * single settings produce, and finally its state after errors. Most tests configure the printer,
 * run plotprep and look at the command line, which is limited in length and must not let a file
 * name or a setting add options or commands of its own.
 */
#include "piece_printing/trx_options.h"
#include "tests/piece_printing/plotprep_run.h"

namespace test {
namespace {

using PrintBatch = PlotprepRun;

TEST_F(PrintBatch, IsExactToTheByte) {
  // The piece is turned: 35 across strips of 10.5 that overlap by 0.5 takes 4, as three reach only
  // 30.5. The 12 is raised to 17.5 and takes 3 pages of 8.0, as two reach 15.5. Hence /B4,3,0.500.
  write_file("front.plt", piece("35.0", "12.00"));
  configure({{"f_p1_class", "/f8"}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(read_file("printp.bat"),
            "@ECHO OFF\r\nCLS\r\n"
            "TRX 12345/PFRONT.PLT/M1/W311/o2/F8 508 /L10.5,8.0,,0,0/R508/B4,3,0.500/XT/D1"
            "/AO -0.25, -0.25 %1 %2 %3\r\n"
            "IF ERRORLEVEL 2 GOTO NOPAUSE\r\nIF NOT ERRORLEVEL 1 GOTO NOPAUSE\r\n"
            "ECHO WRITE DOWN SCREEN MESSAGE;  2.38 CALL BRINWELL TECH SUPPORT\r\n"
            "TYPE PRINTP.BAT\r\nPAUSE\r\n:NOPAUSE\r\nECHO ON\r\n");
}

TEST_F(PrintBatch, TurnsSettingsIntoOptions) {
  write_file("front.plt", piece("35.0", "12.00"));
  // The two corrections are swapped reciprocals: vertical 0.95 and horizontal 1.08 give 1/1.08 =
  // 0.92, then 1/0.95 = 1.05; 0.50 or a blank drops both. Paper C makes the length 35 + 1 = 36.0.
  // Scale 1.005 counts as 1, while 10 does not fit its five places and turns into asterisks.
  // Colour needs the Y, more than one colour and a usable code, which is cut to ten characters.
  const struct {
    data::Values settings;
    const char* options;
  } cases[] = {
      {{{"f_p1_class", "!/F8"}},
       "/M1/W311/o2/F8 508 /L10.5,8.0,-5.3,-4.0/R508/B4,3,0.500/XT/D1/A %1 %2 %3"},
      {{{"f_p1_class", "/F81"}}, "/F81 /L"},
      {{{"f_p1_gvert", "0.95"}, {"f_p1_ghorz", "1.08"}}, "/FL 0.92,1.05/L8.0"},
      {{{"f_p1_gvert", "0.98"}, {"f_p1_ghorz", "1.02"}}, "/FL 0.98,1.02/L8.0"},
      {{{"f_p1_gvert", "0.50"}, {"f_p1_ghorz", "1.08"}}, "/FL /L8.0"},
      {{{"f_p1_gvert", "1.08"}, {"f_p1_ghorz", ""}}, "/FL /L8.0"},
      {{{"f_p1_paper", "C"}}, "/L8.0,36.0,,0,0/R508/B2,1,0.500/"},
      {{{"f_p1_gwidw", "13.2"}, {"f_p1_width", "w"}}, "/L13.2,"},
      {{{"f_p1_gwidw", "13.2"}, {"fwidthnuse", "W"}}, "/L13.2,"},
      {{{"f_p_prim", "2"}, {"f_p2_class", "/FI"}, {"f_p2_port", "lpt2"}},
       "/FI /L7.5,36.0,,0,0/R508/B2,1,0.500/XT/D2/AO"},
      {{{"f_p_prim", "3"}, {"f_p1_port", "com1"}, {"f_p1_pause", "y"}}, "/XTP/Dcom1/AO"},
      {{{"f_p1_port", ""}}, "/XT/AO"},
      {{{"p1_spare2", "1.005"}}, "/M1/W311/"},
      {{{"p1_spare2", "0.99"}}, "/M0.990/W1111/"},
      {{{"p1_spare2", "10"}}, "/M*****/W1111/"},
      {{{"f_p1_class", "/FJ"}, {"f_p1_pre", "12345678901234567890"}},
       "/XT/J27 64 1234567890123456/D1"},
      {{{"p1_xtr_esc", " e"}, {"f_p1_misc", " m"}, {"f_p1_pre", " 1"}, {"f_p1_post", " 2"}},
       "/XTem/J1/K 2/D1"},
      {{{"f_p1_color", "Y"}, {"f_p1_numco", "4"}, {"f_p1_ccode", "/C12"}}, "/XT/C12/D1"},
      {{{"f_p1_color", "Y"}, {"f_p1_numco", "4"}, {"f_p1_ccode", "/c3456789012"}},
       "/XT/C/c34567890/D1"},
      {{{"f_p1_color", "Y"}, {"f_p1_numco", "4"}, {"f_p1_ccode", "B&W"}}, "/XT/D1"},
      {{{"f_p1_color", "Y"}, {"f_p1_numco", "1"}, {"f_p1_ccode", "12"}}, "/XT/D1"},
      {{{"f_p1_numco", "4"}, {"f_p1_ccode", "12"}}, "/XT/D1"},
      {{{"f_p1_class", "/FE"}}, "/M1/W111/o1/FE /R508/XT/D1"},
      {{{"f_p1_class", "/FM"}}, "/M1/W311/o1/FM /L8.0"},
      {{{"f_p1_class", "/FZ"}}, "/M0.131/W111/o1/FZ /R508/B1,1,0.5/XT/DFRONT.pcx/AO"},
      {{{"f_p1_class", "/FS"}, {"f_p1_ptype", "fi"}},
       ".PLT/W311/o1/FS /L3,3/R508/B1,1,0.5/XT/DFRONT.eps/AO"},
      {{{"f_p1_class", "/FS"}}, "/M1/W311/o1/FS /L8.0"},
  };
  for (const auto& c : cases) {
    configure(c.settings);
    ASSERT_EQ(run(), 0) << c.options;
    EXPECT_THAT(command_line(), HasSubstr(c.options));
  }
  // Both limits belong to the upper range: 59.5 already gives /R254 and 119.5 gives /R100.
  EXPECT_EQ(plotprep::choose_resolution(59.4) + plotprep::choose_resolution(59.5) +
                plotprep::choose_resolution(119.5),
            "/R508 /R254 /R100 ");
}

// Slashes become backslashes, as a slash would start a TRX option, and percent signs are doubled,
// as %1 would be replaced by an argument of the batch.
TEST_F(PrintBatch, KeepsTheNameFromActingAsOptionsOrArguments) {
  write_file("d2/100%1.plt", front);
  configure({{"f_p1_class", "/FZ"}});
  ASSERT_EQ(run("d2/100%1.plt"), 0);
  EXPECT_THAT(command_line(), HasSubstr("/PD2\\100%%1.PLT/M"));
  EXPECT_THAT(command_line(), HasSubstr("/DD2\\100%%1.pcx/A"));
}

// The extra 40 characters push %1 %2 %3 beyond the limit, so the line ends with the offsets.
TEST_F(PrintBatch, CutsALongLineAt128Characters) {
  configure({{"p1_xtr_esc", std::string(40, 'x')}});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(command_line().size(), 128u);
  EXPECT_THAT(command_line(), EndsWith("xx/D1/AO -0.25, -0.25"));
}

TEST_F(PrintBatch, StaysEmptyAfterAFatalError) {
  const std::string long_name(120, 'n');
  // A line break in a setting would add a command of its own to the batch. Scale 50 turns 20 into
  // 1000, which is too long. The .pls name matters for the zero length, since a .plt piece would
  // be raised to 17.5.
  const struct {
    data::Values settings;
    std::string name, length, error;
  } cases[] = {
      {{{"f_p1_post", "1\r\nformat"}}, "a.plt", "18", "000305"},
      {{{"p1_spare2", "50"}}, "a.plt", "20", "000306"},
      {{{"f_p1_class", "/FZ"}}, "a.pls", "0", "000262"},
      {{{"p1_xtr_esc", std::string(40, 'x')}, {"f_p1_pre", "123456789"}},
       long_name,
       "18",
       "000303"},
  };
  for (const auto& c : cases) {
    configure(c.settings);
    // The earlier batch has to be emptied too, or the user could print the previous piece by
    // mistake.
    write_file("printp.bat", "an earlier batch");
    write_file(c.name, piece(c.length, "12"));
    expect_runtime_error(3, c.error, c.name);
    EXPECT_EQ(read_file("printp.bat"), "");
    EXPECT_EQ(read_file(c.name), piece(c.length, "12"));
  }
}

// The batch is opened after the layout is shown but before the piece is changed, so this failure
// leaves both files as they were.
TEST_F(PrintBatch, AReadOnlyOneStopsTheRunAfterTheLayoutIsShown) {
  write_file("printp.bat", "an earlier batch");
  make_read_only("printp.bat");
  expect_runtime_error(3, "000304");
  EXPECT_TRUE(console.shown.contains("Drawing size"));
  EXPECT_EQ(read_file("printp.bat"), "an earlier batch");
  EXPECT_EQ(read_file("front.plt"), front);
}

}  // namespace
}  // namespace test
