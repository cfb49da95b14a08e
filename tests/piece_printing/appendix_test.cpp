/*
 * Checks the plot instructions that plotprep adds behind a piece: match lines, labels and the
 * calibration box. Appendix runs the whole program on a generated piece and compares what follows
 * the untouched design, while the last test calls the writing functions directly. Coordinates have
 * 1016 units to the inch.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "piece_printing/piece_labels.h"
#include "tests/piece_printing/plotprep_run.h"

namespace test {
namespace {

// With "$" for ETX.
std::string readable(std::string text) {
  // ETX ends each label and would be invisible in the expected texts.
  std::ranges::replace(text, '\x03', '$');
  return text;
}

// Gives the piece a fixed time and the printer its settings, runs plotprep and returns only what
// comes after the design's own bytes.
struct Appendix : PlotprepRun {
  std::string appendix_of(std::string_view length, std::string_view width,
                          const data::Values& settings = {}) {
    const std::string design = piece(length, width);
    write_file("sleeve.plt", design);
    std::tm drafted{};
    strptime("1995-03-14 10:22:05", "%F %T", &drafted);
    // Lets mktime work out whether daylight saving time applies, so that the local time is the one
    // given.
    drafted.tm_isdst = -1;
    // The times of access and of change. The labels show 10:22:04 for the 05 set here, as DOS
    // keeps file times in steps of two seconds.
    const timespec times[] = {{mktime(&drafted), 0}, {mktime(&drafted), 0}};
    utimensat(AT_FDCWD, "sleeve.plt", times, 0);
    configure(settings);
    EXPECT_EQ(run("sleeve.plt"), 0);
    return readable(read_file("sleeve.plt").substr(design.size()));
  }
};

// The lines stand at 7620 and 10160 units, 7.5 and 10 inches, while their labels name 7.75 and
// 10.25. The line along the piece is drawn to 10922, 762 units past the sheet's end at 10160,
// before the pen is lifted and the next stretch begins at 10160.
TEST_F(Appendix, BeginsWithTheMatchLines) {
  EXPECT_THAT(
      appendix_of("18", "12"),
      StartsWith("SP4;LT4;DI1,0;SI.170,.225;DT$PU0.0,0.0;PD;CI508;XT;YT;"
                 "PU0.00,7620.00;CI508;LB  SLEEVE.P-Vert @ 7.75 in. Sleeve$;PD;PA10922.00,7620.00;"
                 "PU10160.00,7620.00;CI508;LB  SLEEVE.P-Vert @ 7.75 in. Sleeve$;"
                 "PD;PA18288.00,7620.00;"
                 "SP4;LT4;DI0,1;SI.170,.225;DT$PU0.0,0.0;PD;XT;YT;CI508;"
                 "PU10160.00,0.00;CI508;SI.510,.675;PR145,-250;LB10$;PR-145,0;PA;"
                 "SI.170,.225;LB SLEEVE.P-Horz @ 10.25 in.$;PD;PA10160.00,8382.00;"
                 "PU10160.00,7620.00;CI508;SI.510,.675;PR145,-250;LB11$;PR-145,0;PA;"
                 "SI.170,.225;LB SLEEVE.P-Horz @ 10.25 in.$;PD;PA10160.00,12192.00;SP5;"));
}

// A scale of 1.25 brings the match line from 7620 to 7620 / 1.25 = 6096 and its label from 7.75 to
// 6.20 inches, and the box is said to be 5 * 1.25 = 6.250 wide. Sheets advance half an inch less
// than the paper's setting: a length of 9.8 gives 9.3 inches, so the second line is at 2 * 9.3 *
// 1016 = 18897.60. Paper C has no lines between sheets along the length, so SP5 follows at once.
TEST_F(Appendix, FollowsThePaperTheScaleAndThePiece) {
  const struct {
    const char *length, *width;
    data::Values settings;
    std::vector<const char*> parts;
  } cases[] = {
      {"18",
       "12",
       {{"p1_spare2", "1.25"}},
       {"PU0.00,6096.00;CI508;LB  SLEEVE.P-Vert @ 6.20 in.", "PA8737.60,6096.00;PU8128.00,",
        "PA17475.20,6096.00;PU16256.00,", "PA18288.00,6096.00;SP4", " 6.250 in. by13.750 in."}},
      {"18", "12", {{"p1_spare2", "1.05"}, {"f_p1_gwidn", "7.5"}}, {"PU0.00,6773.33;"}},
      {"18",
       "20",
       {{"f_p1_paper", "C"}},
       {"PA18288.00,7620.00;PU0.00,15240.00;",
        "PA18288.00,15240.00;SP4;LT4;DI0,1;SI.170,.225;DT$SP5"}},
      {"25", "5", {}, {"DT$SP4;LT4;DI0,1", "LB20$", "PD;PA20320.00,6604.00;SP5", "PU 5080  2032;"}},
      {"30",
       "12",
       {{"f_p1_len", "9.8"}},
       {"PU18897.60,7620.00;", "PA30480.00,7620.00;SP4", "LB31$"}},
      {"24.4",
       "12",
       {{"f_p1_ghorz", "1.01"}, {"p1_xtr_esc", " x"}, {"f_p1_misc", "m"}},
       {"LT;PU    3800,     500;PD   14976,",
        "MODEL; , Horizontal correction 1.01 Extra Codes: x$;",
        "PU7016,2700;LBSent special commands: m                   $LT;"}},
      {"24.5",
       "12",
       {},
       {"LT;PU   10668,     500;PD   21844,", "SLEEVE.PLT ( 257 bytes); ",
        "printed 03/14/95 @ 10:22:04;  2.38 Printed 03/15/24 @ 09:41:37; , directory C:\\"}},
      {"40",
       "30",
       {{"p1_spare2", "0.5"}},
       {"PA20320.00,30480.00;SP5", "PU25400 25908;", "LT;PU   26416,     500;"}},
      {"120", "110", {}, {"PU96520 107188;", "PU106680 107188;", "LB**$"}},
  };
  // Each case checks just the parts that its settings change. The pieces of 24.4 and 24.5 inches
  // lie on either side of the length at which the box moves from 3800 to 10668.
  for (const auto& c : cases) {
    const std::string appendix = appendix_of(c.length, c.width, c.settings);
    for (const char* part : c.parts) EXPECT_THAT(appendix, HasSubstr(part));
  }
}

TEST_F(Appendix, TakesTheWholeDescriptionAndLabelBaseFromTheHeader) {
  const std::string description = "Sleeve, cut two on the bias, with a one inch seam.";
  std::string design = front;
  // Five characters replace five, so the fields after it keep their places in the header.
  design.replace(design.find(" 1500"), 5, "12500");
  // The description is written over the header's own text and ended by ETX, so nothing behind it
  // moves.
  design.replace(design.find("Sleeve"), description.size() + 1, description + '\x03');
  write_file("front.plt", design);
  ASSERT_EQ(run(), 0);
  const std::string appendix = readable(read_file("front.plt").substr(design.size()));
  EXPECT_THAT(appendix, HasSubstr(" in. " + description + "$"));
  // The first label stands 2000 units above the base in the header: 12500 gives 14500, as 1500
  // gives 3500 in the test below.
  EXPECT_THAT(appendix, HasSubstr("PU3016,14500;LBPlot file"));
}

// The printer's fields are padded with blanks. They are cut from the name, the model and the codes
// sent after printing, but stay in the setup codes. A correction is named only where it is not 1,
// here the vertical one. The three lines of labels are 400 units apart, and the box spans 27432 -
// 16256 = 11176 units, 11 inches, by 5080, which is 5.
TEST(PieceLabels, AreExactToTheByte) {
  const plotprep::Piece bodice = {"BODICE.PLT", "03/14/95", "10:22:04", " 23456", 30, 12, 1500, ""};
  plotprep::ActivePrinter printer;
  printer.name = "OFFICE LASER           ";
  printer.model = "MODEL 5                ";
  printer.gvert = 1.02;
  printer.pre = "27 69               ";
  printer.post = "12                  ";
  plotprep::Appendix appendix;
  write_piece_labels(appendix, bodice, printer, {"03/15/95", "09:41:37", "C:\\PATTERNS"}, 30, 1);
  // Comes after the labels, as its SI; closes the appendix.
  write_calibration_box(appendix, 30, 1);
  EXPECT_EQ(readable(appendix.text()),
            "SP5;LT4;DI0,2;PU1016,1016;SI1.1,1.5;LBBODICE.P$;SI.170,.225;DT;$"
            "SP6;LT4;DI1,1;PU 5080  7620;SI1.1,1.5;LBBODICE.P$;SI.170,.225;DT$;DI0,2;PU;"
            "SP6;LT4;DI1,1;PU15240  7620;SI1.1,1.5;LBBODICE.P$;SI.170,.225;DT$;DI0,2;PU;"
            "SP2;LT4;DI1,0;PU3016,3500;LBPlot file BODICE.PLT ( 23456 bytes); "
            "Piece drafted/last printed 03/14/95 @ 10:22:04; "
            " 2.38 Printed 03/15/95 @ 09:41:37; "
            ", directory C:\\PATTERNS Scaling factor: 1.000$;"
            "PU3016,3100;LBActive printer OFFICE LASER MODEL 5;  Vertical correction 1.02; $;"
            "PU3016,2700;LBPrinter setup sent: 27 69               $"
            "PU11016,2700;LBAfter printing, sent: 12$"
            "LT;PU   16256,     500;PD   27432,     500;PD   27432,    5580;PD   16256,    5580;"
            "PD   16256,     500DI7,2;LBThis box should be  5.000 in. by11.000 in.$SI;");
}

}  // namespace
}  // namespace test
