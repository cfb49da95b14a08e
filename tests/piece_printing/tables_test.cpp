/*
 * Checks how a run reads its settings table and appends to its register, both dBASE files. Tests
 * build a sound table, patch single bytes or reorder its fields, and then check the options, the
 * error number or the exact bytes that result. A bad settings table stops the run with code 3,
 * while a bad register gives code 4 after the piece is finished.
 */
#include "piece_printing/settings_layout.h"
#include "tests/piece_printing/plotprep_run.h"

namespace test {
namespace {

using Tables = PlotprepRun;

// Overwrites bytes in place, so the length stays the same as long as the patch fits inside the
// table.
std::string patched(std::string bytes, size_t offset, std::string_view patch) {
  return bytes.replace(offset, patch.size(), patch);
}

TEST_F(Tables, TheSettingsRecordHasItsFixedLayout) {
  const std::string table = settings_with({{"f_p_prim", "2"},
                                           {"f_p1_port", "ONE"},
                                           {"f_p2_name", "TWO"},
                                           {"p2_spare2", "3"},
                                           {"spare4", "4"}});
  // The header is 32 bytes, 88 descriptors of 32 and one closing byte, together 2849. One record
  // of 746 and the end mark follow.
  ASSERT_EQ(table.size(), 2849u + 746 + 1);
  for (const auto& [offset, text] :
       {std::pair(75, "2"), {279, "ONE"}, {375, "TWO"}, {667, "3"}, {739, "4"}}) {
    EXPECT_THAT(table.substr(2849 + offset), StartsWith(text));
  }
}

TEST_F(Tables, FieldsAreBoundByNameAndWidthInAnyOrder) {
  // This name merely begins like f_p1_len; its 99 must not be taken for the paper length, which
  // stays 10.5.
  std::vector<table_form::FieldDescriptor> fields = {{"F_P1_LENX", 'N', 5}};
  data::Record record = {"99"};
  for (const auto& field : settings::system_settings) {
    // Inserting at position 1 each time reverses the fields, so code that relied on their order
    // would read wrong values.
    fields.insert(fields.begin() + 1, {std::string(field.name), 'N', field.width});
    record.insert(record.begin() + 1, setting_in(settings_with(), field.name));
  }
  const std::string table = data::make_table(fields, {record});
  write_file("ZAREREVA.DBF", table);
  ASSERT_EQ(run(), 0);
  EXPECT_THAT(command_line(), HasSubstr("/FL /L8.0,10.5,"));
  EXPECT_EQ(read_file("ZAREREVA.DBF"), table);

  // A table without records acts like blank settings, and the run falls back to the screen option
  // /FV.
  write_file("ZAREREVA.DBF", data::make_table(fields, {}));
  ASSERT_EQ(run(), 0);
  EXPECT_THAT(command_line(), HasSubstr("/FV /R508/XT/AO"));
}

TEST_F(Tables, ADamagedSettingsTableIsANumberedError) {
  const std::string good = settings_with();
  // Descriptor n starts at byte n * 32 and holds its field's width at offset 16, so 88 * 32
  // addresses the name of the last field and 88 * 32 + 16 its width.
  const struct {
    std::string table, error;
  } cases[] = {
      {good.substr(0, 31), "000256"},
      {patched(good, 0, "\x04"), "000257"},
      {patched(good, 4, "\x02"), "000257"},                // a record that is not there
      {patched(good, 10, "\xE9"), "000257"},               // fields beyond the record
      {patched(good, 8, std::string(2, '\0')), "000257"},  // no room for the header
      {patched(good, 88 * 32 + 16, "\x06"), "000290"},
      {patched(good, 88 * 32, "SPARE5"), "000291"},
      {patched(good, 0, "\x83"), "000302"},  // its memo file is missing
  };
  for (const auto& c : cases) {
    write_file("ZAREREVA.DBF", c.table);
    expect_runtime_error(3, c.error);
  }
  // The last table written asks for a memo file; an empty one is enough.
  write_file("ZAREREVA.DBT", "");
  EXPECT_EQ(run(), 0);
  // The settings are opened for writing although their bytes do not change, so a read-only table
  // is an error.
  make_read_only("ZAREREVA.DBF");
  expect_runtime_error(3, "000261");
}

TEST_F(Tables, EachRunAppendsToTheRegisterWithoutAnEndMark) {
  const std::string empty =
      data::table_from_text("who C 20 | more C 3 | pname C 12 | char_dt C 17 | descrip C 50");
  write_file("registry.dbf", empty);
  ASSERT_EQ(run(), 0);
  ASSERT_EQ(run(), 0);
  const std::string record =
      " Anna                   FRONT.PLT   03/15/24@09:41:37Sleeve" + std::string(44, ' ');
  // The header gets the date as year 124, month 3, day 15, and the count 2. The end mark is cut
  // off, and the records follow without a new one.
  EXPECT_EQ(read_file("registry.dbf"),
            patched(empty.substr(0, empty.size() - 1), 1, "\x7C\x03\x0F\x02") + record + record);

  // The longer name and file name are cut to the widths of their fields, 20 and 12.
  write_file("a long front.plt",
             std::string(front).insert(front.find("Anna") + 4, "bel Featherstonehaugh"));
  ASSERT_EQ(run("a long front.plt"), 0);
  EXPECT_THAT(read_file("registry.dbf"),
              EndsWith(record + patched(record, 1, "Annabel Featherstone   A LONG FRONT")));

  // The register is optional: without it the run succeeds, says nothing about it and does not
  // create one.
  fs::remove("registry.dbf");
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(console.shown.contains("Register") || fs::exists("registry.dbf"));
}

TEST_F(Tables, AFailedRegisterStillLeavesThePieceReadyToPrint) {
  // Changes the width of the fourth field, so the table no longer has the expected form.
  write_file("registry.dbf", patched(empty_register(), 4 * 32 + 16, "\x13"));
  expect_runtime_error(4, "000290");
  make_read_only("registry.dbf");
  expect_runtime_error(4, "000261");
  EXPECT_THAT(read_file("front.plt"), EndsWith("SI;"));

  files.allow = [](const std::string& step) { return step != "view FRONT.PLT"; };
  EXPECT_EQ(run(), 2);
  EXPECT_SHOWS(console.waiting, 10, 16, "Cannot open FRONT.PLT", 0x1F);
  EXPECT_SHOWS(console.waiting, 11, 0, "Press any key to continue...", 0x1F);
}

}  // namespace
}  // namespace test
