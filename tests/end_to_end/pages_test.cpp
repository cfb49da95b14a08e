// From a piece to rasterised pages, which are measured like paper.
#include <fstream>

#include "platform/dos/text.h"
#include "tests/end_to_end/installed.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::DoubleNear;
using testing::Ge;
using testing::Le;

constexpr int kDotsPerInch = 200;
constexpr char kFirstJob[] = "spool/lpt1-0001.pdf";

// Positions are inches from the sheet's top left corner.
class Page {
 public:
  // Rasterises one page into page.pgm and reads it whole, so the next Page may overwrite the file.
  // With -singlefile the name gets no page number.
  Page(const std::string& pdf, int number) {
    output_of("pdftoppm -gray -singlefile -r " + std::to_string(kDotsPerInch) + " -f " +
              std::to_string(number) + " " + pdf + " page");
    std::ifstream file("page.pgm", std::ios::binary);
    std::string word;
    // The header holds the format, the width, the height and the highest grey, which is not
    // needed.
    file >> word >> width_ >> height_ >> word;
    pixels_.resize(width_ * height_);
    // Just one whitespace byte parts the header from the pixels. Skipping more could swallow dark
    // pixels that look like blanks.
    file.ignore().read(pixels_.data(), pixels_.size());
  }

  double width() const { return 1.0 * width_ / kDotsPerInch; }
  double height() const { return 1.0 * height_ / kDotsPerInch; }

  // The middles of the lines that run down the page, or across it, for at least `length` inches
  // without a break.
  std::vector<double> upright_lines(double length) const {
    return lines(width_, 1, height_, width_, length);
  }
  std::vector<double> level_lines(double length) const {
    return lines(height_, width_, width_, 1, length);
  }

 private:
  // Looks at `count` rows or columns that lie `step` pixels apart, and walks along each in `span`
  // steps of `span_step`. Neighbours with a long enough dark run make up one line.
  std::vector<double> lines(int count, int step, int span, int span_step, double length) const {
    std::vector<double> middles;
    for (int i = 0, thickness = 0; i < count; ++i) {
      int longest = 0;
      for (int j = 0, run = 0; j < span; ++j) {
        // Without the cast a white 255 could be a negative char and count as dark.
        run = uint8_t(pixels_[i * step + j * span_step]) < 128 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      if (longest >= length * kDotsPerInch) {
        ++thickness;
      } else if (thickness > 0) {
        // Here i is the first row past the line. If rows 99 to 101 are dark, i is 102 and the
        // thickness 3, so the middle is 100.5 dots, or 0.5025 inches.
        middles.push_back((i - thickness / 2.0) / kDotsPerInch);
        thickness = 0;
      }
    }
    return middles;
  }

  int width_ = 0, height_ = 0;
  std::string pixels_;
};

// A hundredth of an inch is two dots at this resolution.
auto at(double inches) { return DoubleNear(inches, 0.01); }

struct Pages : Installed {
  // Returns pdfinfo's account of the job.
  static std::string print(const std::string& name, const std::string& pdf = kFirstJob) {
    // Old jobs go first, so that kFirstJob is the one printed here. A failure at any step throws
    // through output_of.
    fs::remove_all("spool");
    output_of("./plotprep '" + name + "' && ./runbatch /C printP.bat && qpdf --check " + pdf);
    return output_of("pdfinfo " + pdf + " | tr -s ' '");
  }

  static void configure(data::Values changes) {
    // insert leaves keys that are already there, so a test's own width or length wins over these.
    changes.insert({{"f_p1_gwidn", "7.5"}, {"f_p1_len", "10"}});
    write_file("ZAREREVA.DBF", settings_with(changes));
  }
};

// The box measures 6 by 4 inches in plain size. A scale of 0.75 makes it 4.5 by 3, and the
// corrections of 1.04 and 0.95 are expected to give 6 / 0.96 = 6.25 and 4 / 1.05 = 3.81.
TEST_F(Pages, TheTestBoxIsTrueToSizePlainScaledAndCorrected) {
  const struct {
    data::Values settings;
    double width, height;
  } cases[] = {{{}, 6, 4},
               {{{"p1_spare2", "0.75"}}, 4.5, 3},
               {{{"f_p1_ghorz", "1.04"}, {"f_p1_gvert", "0.95"}}, 6 / 0.96, 4 / 1.05}};
  for (const auto& c : cases) {
    configure(c.settings);
    EXPECT_THAT(print("ttest1pg.pls"), HasSubstr("Page size: 612 x 792 pts"));
    const Page page(kFirstJob, 1);
    // Slightly less than the full length is asked for, which leaves room for rounding to dots. The
    // outermost lines are the sides, whatever else is drawn between them.
    const auto sides = page.upright_lines(c.height * 0.98), ends = page.level_lines(c.width * 0.98);
    ASSERT_TRUE(sides.size() >= 2 && ends.size() >= 2);
    EXPECT_NEAR(sides.back() - sides.front(), c.width, 0.02);
    EXPECT_NEAR(ends.back() - ends.front(), c.height, 0.02);
  }
}

// A drawing has 1016 units to the inch, and the sheet adds a margin of 0.5 inches. So the upright
// line at 2032 lies 2.5 inches from the left, and the level one at 6096 lies 6.5 from the top. The
// blanks and the percent sign in the name have to survive the batch file too.
TEST_F(Pages, TheFirstCoordinateRunsDownAndTheSecondToTheRight) {
  // An L: 5 inches down from 1,2, then 3 to the right. The tail keeps plotprep's marks off it.
  write_file("my  100%.pls", piece("8", "7", "PU1016,2032;PD6096,2032,6096,5080;") + "SI ");
  print("my  100%.pls");
  const Page page(kFirstJob, 1);
  EXPECT_THAT(page.upright_lines(4.9), ElementsAre(at(0.5 + 2)));
  EXPECT_THAT(page.level_lines(2.9), ElementsAre(at(0.5 + 6)));
}

TEST_F(Pages, AMatchLineIsOnBothOfItsSheets) {
  // The match lines are dashed, so no longer unbroken run can be asked for.
  constexpr double kDash = 0.2;
  for (const char* scale : {"1", "1.05", "0.9"}) {
    SCOPED_TRACE(scale);
    configure({{"p1_spare2", scale}});
    write_file("a.plt", piece("18", "13"));
    EXPECT_THAT(print("a.plt"), HasSubstr("Pages: 4\n"));
    // Sheets are numbered down first: page 2 lies below page 1, and page 3 to its right. The line
    // at the right or lower end of page 1 comes back 0.5 inches into its neighbour, whatever the
    // scale.
    EXPECT_THAT(Page(kFirstJob, 1).upright_lines(kDash), Contains(at(7.5)));
    EXPECT_THAT(Page(kFirstJob, 3).upright_lines(kDash), Contains(at(0.5)));
    EXPECT_THAT(Page(kFirstJob, 1).level_lines(kDash), Contains(at(10)));
    EXPECT_THAT(Page(kFirstJob, 2).level_lines(kDash), Contains(at(0.5)));
  }
}

// Sheets advance 7 inches across and 9.5 down. The line at 7468 units, 7.35 inches, would be at
// 7.85 on page 1, past the match line at 7.5, so it is left out there. On page 4 it is at 7.35 - 7
// + 0.5 = 0.85, the one at 14.5 is at 8, and the end at 19.5 is at 19.5 - 9.5 + 0.5 = 10.5.
TEST_F(Pages, OnlyTheLastSheetsRunOnToThePapersEdge) {
  const std::string lines = "PU0,7468;PD19812,7468;PU0,14732;PD19812,14732,19812,0;";
  write_file("a.plt", piece("19.5", "14.5", lines) + "SI ");
  EXPECT_THAT(print("a.plt"), HasSubstr("Pages: 4\n"));
  EXPECT_THAT(Page(kFirstJob, 1).upright_lines(5), IsEmpty());
  const Page last(kFirstJob, 4);
  EXPECT_THAT(last.upright_lines(5), ElementsAre(at(0.85), at(8)));
  EXPECT_THAT(last.level_lines(5), ElementsAre(at(10.5)));
  const std::string pdf = read_file(kFirstJob);
  // The stroke to the far corner is in the job once, not once for each of the four sheets.
  EXPECT_EQ(count_of("19812 14732 l", pdf), 1);
  EXPECT_THAT(pdf, HasSubstr("/PrintScaling /None"));
}

// The outline runs along the very border of a piece of 19.5 by 14.5 inches, so any enlargement
// pushes it towards the paper's edge. It has to stay 0.2 inches inside on the first and the last
// sheet.
TEST_F(Pages, TheOutlineOfAPieceThatFillsItsSheetsKeepsClearOfThePapersEdge) {
  const struct {
    data::Values settings;
    int last_page;
  } cases[] = {{{{"f_p1_ghorz", "1.04"}, {"f_p1_gvert", "1.04"}}, 4},
               {{{"f_p1_ghorz", "1.25"}, {"f_p1_gvert", "1.25"}}, 4},
               {{{"f_p1_paper", "C"}}, 2}};
  write_file("a.plt", piece("19.5", "14.5", "PU0,0;PD0,14732,19812,14732,19812,0,0,0;") + "SI ");
  for (const auto& c : cases) {
    // The trace names the failing case by its index.
    SCOPED_TRACE(&c - cases);
    configure(c.settings);
    print("a.plt");
    const Page first(kFirstJob, 1), last(kFirstJob, c.last_page);
    EXPECT_THAT(first.upright_lines(5), ElementsAre(Ge(0.2)));
    EXPECT_THAT(first.level_lines(5), Contains(AllOf(Ge(0.2), Le(0.5))));
    EXPECT_THAT(last.upright_lines(5), ElementsAre(Le(last.width() - 0.2)));
    EXPECT_THAT(last.level_lines(5),
                Contains(AllOf(Ge(last.height() - 1), Le(last.height() - 0.2))));
  }
}

// The circle reaches 7500 + 700 = 8200, past 8128. The arc of 45 degrees has a radius of about
// 4000 around 4100 and so ends near 8100, which still fits. Labels past the edge, and lines after
// SP0, are not reported.
TEST_F(Pages, ADrawingThatIsLargerThanItsSheetsIsPrintedAndReported) {
  // The one sheet shows from -254 to 10668 down, and from -254 to 8128 across.
  const auto holding = [](const char* drawing) { return piece("9", "7", drawing); };
  const std::string too_wide = holding("PD0,8200;");
  const struct {
    std::string plot;
    bool reported;
  } cases[] = {
      {holding("PU-254,-254;PD10668,8128;"), false},
      {too_wide, true},
      {holding("PU10700,0;PD0,0;"), true},
      {holding("PD0,-300;"), true},
      {holding("PU5000,7500;CI700;"), true},
      {holding("PU3000,7000;PD;AA5000,7000,-180;"), true},  // only its middle is off the sheet
      {holding("PU3000,7000;PD;AA5000,7000,180;"), false},
      {holding("PU6531,7796;PD;AA5000,4100,45;"), false},  // only its handles are
      {holding("PU0,9000;LBlabel<ETX>SP0;PD0,9999;"), false},
      {holding("") + "PD0,9000;\x04", false},
      {too_wide.substr(0, too_wide.size() - 1), false},  // no EOT
      {"\x04" + too_wide.substr(3), true},               // one that ends nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    fs::remove_all("spool");
    write_file("a.pls", c.plot);
    // Not through print, which would throw on the exit code 1 of a reported drawing. The job must
    // exist in either case.
    const Result result = shell("./plotprep a.pls && ./runbatch /C printP.bat");
    EXPECT_EQ(result.exit_code, c.reported ? 1 : 0);
    EXPECT_EQ(count_of("larger than the sheets", result.output), c.reported ? 1 : 0);
    EXPECT_TRUE(fs::exists(kFirstJob));
  }
}

TEST_F(Pages, EverySheetPrinterOfTheCatalogueGetsItsPaper) {
  const std::map<std::string, std::string> sizes = {{"Letter", "612 x 792"},
                                                    {"A4", "595.276 x 841.89"},
                                                    {"Legal", "612 x 1008"},
                                                    {"Tabloid", "792 x 1224"},
                                                    {"A3", "841.89 x 1190.55"}};
  // One line for each printer: awk keeps the paper and the width until the record's length comes
  // by.
  std::istringstream printers(
      output_of("dbfdump -m -r prtlist.dbf | awk '/^MODEL/ {paper = $2} /^GWIDN/ {width = $2} "
                "/^LEN/ {print paper, width, $2}'"));
  int tested = 0;
  for (std::string paper, width, length; printers >> paper >> width >> length;) {
    // Papers without a sheet size in the list are passed over.
    if (!sizes.contains(paper)) continue;
    ++tested;
    configure({{"f_p1_gwidn", width},
               {"f_p1_len", length},
               {"f_p1_gvert", "1.03"},
               {"f_p1_ghorz", "1.03"}});
    EXPECT_THAT(print("ttest1pg.pls"), AllOf(HasSubstr("Pages: 1\n"), HasSubstr(sizes.at(paper))));
    // Only has to succeed; print throws if it does not.
    print("bodice.plt");
    const std::string four_page_test = print("ttest4pg.pls");
    if (paper == "Letter" || paper == "A4") {
      EXPECT_THAT(four_page_test, HasSubstr("Pages: 4\n"));
      EXPECT_THAT(read_file("printp.bat"), HasSubstr("/B2,2,"));
    }
  }
  // Keeps the test from passing when the catalogue yields no printers, or fewer than it should.
  EXPECT_EQ(tested, 10);
}

// This class writes preview.pdf and leaves no spool folder.
TEST_F(Pages, AScreenGetsTheWholeDrawingOnOnePage) {
  configure({{"f_p1_class", "/FV"}});
  EXPECT_THAT(print("bodice.plt", "preview.pdf"), HasSubstr("Pages: 1\n"));
  EXPECT_THAT(output_of("pdftotext preview.pdf -"),
              AllOf(HasSubstr("Sample size"), HasSubstr("GRAIN LINE")));
  EXPECT_FALSE(fs::exists("spool"));
}

TEST_F(Pages, AFailureIsExplainedAndLeavesNoJob) {
  // The plot is prepared just once, and the folder is made here so that names_in can list it even
  // when no job was ever begun.
  output_of("./plotprep bodice.plt && mkdir spool");
  // The order matters, as the troubles stay: the asterisks remain in bodice.plt until the last
  // case deletes it. The first trouble is a variable for runbatch, the others are commands that
  // run before it.
  const std::pair<std::string, std::string> cases[] = {
      {"VM2_LPT1=/dev/full", "No space left"},
      {"ulimit -f 1;", "File too large"},
      {"echo 'PU***,1;' >> bodice.plt;", "asterisks"},
      {"rm bodice.plt;", "Cannot open BODICE.PLT"},
  };
  for (const auto& [trouble, message] : cases) {
    const Result result = shell(trouble + " ./runbatch /C printP.bat");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(result.output, AllOf(HasSubstr(message), HasSubstr("WRITE DOWN SCREEN")));
    EXPECT_THAT(names_in("spool"), IsEmpty());
  }
  // Unlike the failures above, this plot still gives a job besides the exit code 1. VS is named
  // once although it occurs twice, and the job's number shows that the failed ones used none up.
  write_file("bodice.plt", "VS1;VS2;PD9,9;");
  const Result result = shell("./runbatch /C printP.bat");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.output, AllOf(HasSubstr("incomplete or the wrong size"), HasSubstr(": VS\n")));
  EXPECT_THAT(names_in("spool"), ElementsAre("lpt1-0001.pdf"));
}

}  // namespace
}  // namespace test
