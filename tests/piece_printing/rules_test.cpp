/*
 * Pins down the small rules for numbers, text and dates on which the layout and the batch rest,
 * above all where they differ from the standard library. Each test feeds a table of edge cases to
 * one or more functions and compares exact results, because one different digit or blank would
 * change the files written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "piece_printing/directory_rules.h"
#include "piece_printing/number_rules.h"
#include "piece_printing/run_end.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

TEST(NumberRules, WritesNumbers) {
  // From 1 upwards halves are rounded away from zero, even where the binary value lies just below,
  // as in 2.675. Below 1 digits are cut off: 0.999 gives 0.99, though 0.9999999999999999 counts as
  // 1. A number too wide loses the zero before its point if that helps (-.25), and otherwise
  // becomes asterisks.
  const struct {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {2.38, 5, 2, " 2.38"},    {2.675, 4, 2, "2.68"},    {1.005, 4, 2, "1.01"},
      {-1234.5, 5, 0, "-1235"}, {12.5, 5, 0, "   13"},    {7.45, 12, 1, "         7.5"},
      {9.96, 5, 1, " 10.0"},    {-9.95, 5, 1, "-10.0"},   {65535, 20, 0, "               65535"},
      {0.125, 4, 2, "0.12"},    {0.58, 4, 2, "0.58"},     {1 / 1.09, 4, 2, "0.91"},
      {0.0005, 5, 3, "0.000"},  {0.999, 4, 2, "0.99"},    {0.9999999999999999, 4, 2, "1.00"},
      {-0.25, 6, 2, " -0.25"},  {-0.04, 5, 1, " -0.0"},   {-0.25, 4, 2, "-.25"},
      {0.3, 5, 0, "    0"},     {-0.3, 5, 0, "   -0"},    {-0.0, 5, 2, " 0.00"},
      {123456, 5, 0, "*****"},  {99999.6, 5, 0, "*****"}, {10, 3, 1, "***"},
      {100, 2, 0, "**"},        {-1, 4, 2, "****"},       {1, 2, 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.value, c.width, c.decimals), c.text);
}

TEST(NumberRules, ReadsNumbersAsFarAsTheyGo) {
  // Reading stops at the first character that cannot continue the number, so "3,5" gives 3 and
  // "2e" gives 2. Blanks may follow a sign. Exponents out of range and values that are too small
  // give 0, not an error.
  const struct {
    const char* text;
    double value;
  } cases[] = {{" \t7.50", 7.5}, {"- 3.25", -3.25},
               {"+.5", 0.5},     {"1.", 1},
               {"", 0},          {"abc", 0},
               {"1.5e3", 1500},  {"1E - 2", .01},
               {"3,5", 3},       {"1 000", 1},
               {"1e4095", 0},    {"1e999", 0},
               {"2e", 2},        {"0.0000000000000000009", 0}};
  for (const auto& c : cases) EXPECT_EQ(text_to_number(c.text), c.value) << c.text;
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(text_to_number("-0")));

  EXPECT_EQ(text_to_integer(" -12.9", 16), -12);
  // Unlike text_to_number, this function does not skip a tab.
  EXPECT_EQ(text_to_integer("\t2", 16), 0);
  // 65535 does not fit in 16 signed bits and wraps to -1.
  EXPECT_EQ(text_to_integer("65535", 16), -1);
  EXPECT_EQ(text_to_integer("65535", 32), 65535);
}

TEST(NumberRules, ToleratesTheLastBits) {
  EXPECT_TRUE(real_compare(0.01, std::nextafter(0.01, 0)) == 0);
  EXPECT_TRUE(real_compare(1, std::nextafter(1, 0)) > 0);  // on either side of a boundary
  EXPECT_TRUE(real_compare(-0.0, 0.0) < 0);
  // A gap of 1e-12 is forgiven but one of 4e-11 is not. Values below 1 get no such help, and the
  // fraction is cut towards zero.
  EXPECT_EQ(real_to_long(2.999999999999), 3);
  EXPECT_EQ(real_to_long(2.99999999996), 2);
  EXPECT_EQ(real_to_long(0.999999999999), 0);
  EXPECT_EQ(real_to_long(-2.5), -2);
}

TEST(TextRules, ComparesCutsAndJoins) {
  // Trailing blanks are ignored, except that an empty left side differs from a blank right side.
  // The reverse is equal, so the order of the arguments matters.
  const struct {
    const char *left, *right;
    bool equal;
  } cases[] = {{"SI", "SI ", true}, {"SI;", "SI ", false},    {"W ", "W", true},
               {"w", "W", false},   {"", "", true},           {"", " ", false},
               {" ", "", true},     {"LENG", "LENGTH", false}};
  for (const auto& c : cases) EXPECT_EQ(text_equal(c.left, c.right), c.equal) << c.left;

  // Only blanks are removed at the end, so the tab stays and keeps the blank before it.
  EXPECT_EQ(trim_both(" \tPIECE.PLT \t"), "PIECE.PLT \t");
  // Positions count from 1; a slice that starts at 0 or past the end is empty.
  EXPECT_EQ(text_slice("XYZ", 3, 5) + text_slice("XYZ", 4, 1) + text_slice("XYZ", 0, 1), "Z");
  EXPECT_EQ(text_slice("XYZ", 2, -1), "YZ");
  EXPECT_EQ(text_find("", "XYZ"), 0);
  EXPECT_EQ(join_text({blanks(127), blanks(127)}), blanks(254));
  // 254 characters are the limit, and 255 throw rather than being cut.
  EXPECT_THROW(join_text({blanks(127), blanks(128)}), RuntimeError);
}

TEST(DirectoryRules, WritesDates) {
  EXPECT_EQ(date_to_text({2000, 1, 5}), "01/05/00");
  // 1900 is taken as a leap year here, although the calendar has no such day; 1901 shows the blank
  // date for an invalid one.
  EXPECT_EQ(date_to_text({1900, 2, 29}), "02/29/00");
  EXPECT_EQ(date_to_text({1901, 2, 29}), "  /  /  ");
}

}  // namespace
}  // namespace plotprep
