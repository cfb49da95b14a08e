/*
 * Feeds scripted keys to the line editor and the field editor, then checks the text or the stored
 * field, the exit key, the bells and the cells on the screen. The Entry fixture joins a console, a
 * kit that draws on it and the editor. Most tests run a table of cases through that one editor, so
 * keys left over from one case would reach the next. The last test checks dates without a screen.
 */
#include "table_store/dates.h"
#include "table_store/field_entry.h"
#include "table_store/strings.h"
#include "tests/support/scripted_console.h"
#include "tests/table_store/with_store.h"

namespace test {
namespace {

struct Entry : WithStore {
  Entry() {
    // Two different attributes let the checks tell a field that is merely shown from one that is
    // being edited.
    entry.SayAttr = 0x70;
    entry.EditAttr = 0x0F;
  }

  void script(std::string_view keys) {
    console.bells = 0;
    console.type(keys);
  }

  const View& view() {
    // What the kit draws is checked on the console only after a flush.
    kit.screen().flush();
    return console.shown;
  }

  // The members are built in this order, and each needs the one before it. The console's origin is
  // 1, so rows and columns in the checks count from 1.
  ScriptedConsole console{1};
  kit::Kit kit{console};
  store::FieldEntry entry{kit};
};

TEST_F(Entry, TheLineEditorFollowsItsKeys) {
  // In the third case the text may hold 4 characters, so the X typed before "abcd" pushes out the
  // d and leaves "Xabc".
  const struct {
    const char *start, *keys, *result;
    int beeps;
    char exit_key;
  } cases[] = {
      {"0", "{Enter}", "", 0, '\x0D'},
      {"00", "{Esc}", "00", 0, '\x1B'},
      {"abcd", "X{Up}", "Xabc", 0, '\x05'},
      {"abcd", "{End}X{Right}{Del}{Down}", "abcd", 2, '\x18'},
      {"abc", "{Back}{Left}{Right}{Del}{PgUp}", "ac", 2, '\x12'},
      {"abc", "{End}{Back}\x7F{Home}z{PgDn}", "za", 0, '\x03'},
      {"abc", "\x04{Cut}\t{F1}{Alt c}\x03", "a", 0, '\x03'},
      {"ab", "{End}{Left} {Enter}", "a b", 0, '\x0D'},
      {"abcdef", "{End}{Enter}", "abcdef", 0, '\x0D'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    std::string text = c.start;
    script(c.keys);
    // The arguments are the length, the column and then the row, while EXPECT_SHOWS takes the row
    // first.
    EXPECT_EQ(entry.EditString(text, 4, 10, 5), c.exit_key);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(console.bells, c.beeps);
    EXPECT_SHOWS(view(), 5, 10, store::PadRight(text, 4), 0x0F);
    // The cell behind the field stays untouched, even for "abcdef", which is longer than the 4
    // cells but comes back whole.
    EXPECT_SHOWS(view(), 5, 14, " ", 0x07);
  }
  // The picture's own cursor counts from 0, so this is row 5, column 14, just behind the four
  // cells.
  EXPECT_EQ(console.waiting.picture.cursor, (screen::Cursor{4, 13, true, false}));
  EXPECT_FALSE(view().picture.cursor.visible);
}

TEST_F(Entry, TheLineEditorHasItsSwitches) {
  entry.UpperEntry = entry.AutoAdvance = true;
  entry.PadChar = '_';
  std::string text;
  script("yxn");
  // The x is not among the allowed letters and is dropped. The n fills the second place, and
  // AutoAdvance then ends the entry as if Enter had been pressed.
  EXPECT_EQ(entry.EditLine(text, {'Y', 'N'}, 2, 1, 1), '\r');
  EXPECT_EQ(text, "YN");
  EXPECT_SHOWS(console.waiting, 1, 1, "Y_", 0x0F);
}

TEST_F(Entry, EachFieldTypeIsEditedInItsOwnWay) {
  // A number that is only confirmed keeps its bytes, while a typed one is set to the right with
  // its decimals: 0.5 becomes "  0.500". A date is entered as month, day and year. In the case
  // with 2, 30 and 96 the bell rings, as there is no February 30, and entry starts again at the
  // month; 29 for the day then gives 19960229. A typed year of two digits falls in the 1900s, but
  // an untouched one keeps its century.
  const struct {
    const char *field, *start, *keys, *stored, *shown;
    int beeps;
  } cases[] = {
      {"C 4", "ab", "x{Esc}", "xab ", "xab ", 0},
      {"N 7 3", "1.000", "{Enter}", "1.000  ", "1.000  ", 0},
      {"N 7 3", "1.000", "0.5{Enter}", "  0.500", "  0.500", 0},
      {"N 7 3", "1.000", "0{Enter}", "  0.000", "  0.000", 0},
      {"N 7 3", "1.000", "..{Enter}5{Back}{Enter}", "1.000  ", "1.000  ", 1},
      {"N 7 3", "  1.000", "{Enter}", "  1.000", "  1.000", 0},
      {"N 7 3", "  1.000", "{Cut}{Enter}", "  0.000", "  0.000", 0},
      {"N 7 3", "junk", "{Enter}", "  0.000", "  0.000", 0},
      {"N 7 3", "2", "..{Esc}{Cut}-1{Enter}{Cut}.5{Enter}", "  0.500", "  0.500", 2},
      {"N 7 3", "", "1.0005{Enter}", "  1.001", "  1.001", 0},
      {"N 4 2", "", "99.9{Enter}", "99.9", "99.90", 0},
      {"N 4 2", "", "5.{Enter}", "5.00", "5.00", 0},
      {"N 4", " -12", "{Enter}", " -12", " -12", 0},
      {"N 4", "  10", "-.7{Enter}", " 710", " 710", 0},
      {"N 4", "10", "{Enter}", "10  ", "10  ", 0},
      {"N 11", "", "99999999999{Enter}3{Enter}", "          3", "          3", 1},
      {"L 1", "Y", "xn{Enter}", "N", "N", 0},
      {"L 1", "y", "{Enter}", " ", " ", 0},
      {"D 8", "", "{Enter 3}", "19000000", "00/00/00", 0},
      {"D 8", "", "2{Enter}30{Enter}96{Enter 2}{Cut}29{Enter 2}", "19960229", "02/29/96", 1},
      {"D 8", "", "13{Enter}1{Enter}1{Enter}5{Enter}", "19050101", "01/01/05", 1},
      {"D 8", "20240315", "{Enter}{Cut}9{Enter 2}", "20240309", "03/09/24", 0},
      {"D 8", "20000229", "{Enter 3}", "20000229", "02/29/00", 0},
      {"D 8", "20240315", "{Enter 2}{Cut}25{Enter}", "19250315", "03/15/25", 0},
      {"D 8", "18500612", "{Enter 3}{Cut}18{Enter}", "19180612", "06/12/18", 1},
      {"D 8", "20000101", "{Cut}{Enter}{Cut}{Enter 2}", "19000000", "00/00/00", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.keys);
    const auto table = open_table(std::string("f ") + c.field + " | m M 1\n|x");
    table->GotoRecord(1);
    table->FieldPut(1, c.start);
    script(c.keys);
    entry.GetField(*table, 1, 3, 20);
    // It has the same place as the first field, so anything drawn for it would spoil the check of
    // the shown text.
    entry.GetField(*table, 2, 3, 20);  // of no known type
    EXPECT_EQ(table->FieldGet(1), c.stored);
    EXPECT_SHOWS(view(), 3, 20, c.shown, 0x70);
    EXPECT_EQ(console.bells, c.beeps);
    EXPECT_THAT(console.keys, IsEmpty());
  }
}

TEST_F(Entry, DatesAreShownAndEnteredInTheChosenFormat) {
  const auto table = open_table("d D 8\n19991231");
  const struct {
    int code;
    const char *shown, *stored;
  } cases[] = {{1, "31/12/99", "19030201"}, {2, "31.12.99", "19030201"},
               {3, "31-12-99", "19030201"}, {4, "12/31/99", "19030102"},
               {5, "31/12/99", "19030201"}, {99, "99.12.31", "19010203"},
               {7, "99.12.31", "19010203"}};
  for (const auto& c : cases) {
    // Brings back 19991231 after the edit of the round before.
    table->GotoRecord(1);
    entry.SetDateFormat(c.code);
    entry.SayField(*table, 1, 1, 1);
    EXPECT_SHOWS(view(), 1, 1, c.shown, 0x70);
    // The same keys fill the parts in the order in which they are shown: 1, 2, 3 is February 1,
    // 1903 with the day first, January 2, 1903 with the month first, and February 3, 1901 with the
    // year first.
    script("{Cut}1{Enter}{Cut}2{Enter}{Cut}3{Down}");
    entry.GetField(*table, 1, 1, 1);
    EXPECT_EQ(table->FieldGet(1), c.stored);
    EXPECT_EQ(entry.LastExitKey, store::kKeyDown);
    // The third part begins at column 7. Behind its one typed digit the cursor is at column 8,
    // which is 7 when counted from 0.
    EXPECT_EQ(console.waiting.picture.cursor.column, 7);
  }
}

TEST(Dates, AreValidFrom1900To2078) {
  // 2000 was a leap year and 1900 was not. A blank or a plus may stand before a digit of the month
  // or day, as in "1995 7 4", but a blank behind it, as in "19957 4 ", is refused.
  for (const char* date :
       {"19000000", "20000229", "19960229", "20781231", "1995 7 4", "1995+7+4"}) {
    EXPECT_TRUE(store::ValidDate(date)) << date;
  }
  for (const char* date : {"        ", "19000229", "19970229", "20790101", "20780631", "19957 4 ",
                           "19951301", "1995"}) {
    EXPECT_FALSE(store::ValidDate(date)) << date;
  }
}

}  // namespace
}  // namespace test
