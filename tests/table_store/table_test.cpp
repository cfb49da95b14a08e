#include "tests/table_store/with_store.h"

namespace test {
namespace {

using store::DbfTable;
using Table = WithStore;

constexpr char kFruit[] = "name C 5 | count N 3\npear | 1\nfig | 2\nplum | 3\nfig | 4\napple | 5";
constexpr int kFirstRecord = 97, kRecordLength = 9;

TEST_F(Table, WritesOnlyWhatItIsToldToAndTheHeaderAtTheClose) {
  std::string expected = data::table_from_text(kFruit).replace(12, 20, 20, 'r');  // reserved bytes
  write_file("t.dbf", expected.substr(0, expected.size() - 1));  // without its end mark
  const auto table = DbfTable::Open(store, " T.DBF ");
  table->GotoRecord(2);
  EXPECT_EQ(table->FieldGet(1), "fig  ");
  table->FieldPut(1, "quinces");
  table->FieldPut(2, "7");
  table->WriteAndRelease(3);
  EXPECT_FALSE(table->HasRecordBuffer());
  EXPECT_EQ(error_of([&] { table->WriteRecord(1); }), 204);
  table->GotoRecord(1);
  EXPECT_EQ(error_of([&] { table->FieldGet(3); }), 201);
  EXPECT_EQ(error_of([&] { table->WriteRecord(0); }), 101);
  table->FieldPut(1, "lost");
  table->Close();
  EXPECT_FALSE(table->IsOpen());

  expected.replace(1, 3, "\x7C\x03\x0F");
  expected.replace(kFirstRecord + 2 * kRecordLength, kRecordLength, " quinc7  ");
  EXPECT_EQ(read_file("t.dbf"), expected);
}

TEST_F(Table, MovesInNaturalOrderWithoutBounds) {
  const auto table = open_table(kFruit);
  table->GoTop();
  EXPECT_TRUE(table->Bof());
  table->Skip(-1);
  EXPECT_EQ(table->RecNo(), 0);
  EXPECT_FALSE(table->Bof());
  table->Skip(-100);
  EXPECT_EQ(table->FieldGet(1), "     ");
  table->GoBottom();
  EXPECT_EQ(table->FieldGet(1), "apple");
  EXPECT_FALSE(table->Eof());
  table->Skip(1);
  EXPECT_TRUE(table->Eof());
  EXPECT_EQ(table->FieldGet(1), "     ");
}

TEST_F(Table, MovesInTheOrderOfAnySlot) {
  std::string bytes = data::table_from_text(kFruit);
  bytes[kFirstRecord + 2 * kRecordLength] = '*';  // the plum
  write_file("t.dbf", bytes);
  auto table = DbfTable::Open(store, "t.dbf");
  table->CreateIndex(1, "unique.tpx", 1, false);
  table->CreateIndex(10, "all.tpx", 1, true);
  table->Close();

  table = DbfTable::Open(store, "t.dbf");
  const auto walk = [&] {
    std::vector<int> records;
    for (table->GoTop(); !table->Eof(); table->Skip(1)) records.push_back(table->RecNo());
    return records;
  };
  table->OpenIndex(2, "all.tpx", 5, true);
  EXPECT_THAT(walk(), ElementsAre(5, 2, 4, 1));
  table->OpenIndex(3, "unique.tpx", 5, false);
  EXPECT_THAT(walk(), ElementsAre(5, 2, 1));

  table->Skip(1);  // starts again
  EXPECT_EQ(table->FieldGet(1), "apple");
  table->Skip(9);
  EXPECT_TRUE(table->Eof() && table->Bof());
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->FieldGet(1), "apple");  // no record was read
  table->SetOrder(0);
  EXPECT_FALSE(table->Eof());
  EXPECT_TRUE(table->Bof());  // still the index's word
  table->SetOrder(2);
  table->GoBottom();
  table->Skip(-2);
  EXPECT_EQ(table->RecNo(), 2);
}

TEST_F(Table, RefusesAFileThatContradictsItsHeader) {
  const std::string good = data::table_from_text(kFruit);
  const std::vector<table_form::FieldDescriptor> too_many(129, {"F", 'C', 1});
  for (const std::string& bytes :
       {good.substr(0, 20), good.substr(0, good.size() - 2),
        std::string(good).replace(48, 1, "\x06"), data::make_table(too_many, {})}) {
    write_file("t.dbf", bytes);
    EXPECT_EQ(error_of([&] { DbfTable::Open(store, "t.dbf"); }), 1003);
    EXPECT_EQ(read_file("t.dbf"), bytes);
  }
}

TEST_F(Table, AFailedFileOperationIsNumberedAndSavesTheIndexes) {
  const struct {
    const char* step;
    int successes, error;  // the step fails after it has succeeded so many times
  } cases[] = {{"read t.dbf", 0, 100},
               {"write t.dbf", 0, 101},
               {"close t.dbf", 0, 101},
               {"close t.dbf", 1, 101},
               {"open t.dbf", 0, 39}};
  for (const auto& c : cases) {
    const auto table = open_table(kFruit);
    table->CreateIndex(1, "i.tpx", 1, false);
    int tries = 0;
    files.allow = [&](const std::string& step) { return step != c.step || tries++ != c.successes; };
    const auto use = [&] {
      table->GotoRecord(1);
      table->WriteRecord(1);
      table->Close();
    };
    EXPECT_EQ(error_of(use), c.error) << c.step;
    EXPECT_THAT(read_file("i.tpx"), HasSubstr("apple"));
    files.allow = [](auto) { return true; };
  }
}

TEST_F(Table, AnyDamagedByteEndsInAResultOrANumberedError) {
  std::string text = "key C 2";
  for (int key = 10; key < 40; ++key) text += "\n" + std::to_string(key);
  const auto fresh = open_table(text);
  fresh->CreateIndex(1, "i.tpx", 1, true);
  fresh->Close();
  const std::map<std::string, std::string> sound = {{"t.dbf", read_file("t.dbf")},
                                                    {"i.tpx", read_file("i.tpx")}};
  const auto use = [&] {
    const auto table = DbfTable::Open(store, "t.dbf");
    table->OpenIndex(1, "i.tpx", 2, true);
    for (table->GoTop(); !table->Eof(); table->Skip(1)) table->FieldGet(1);
    for (table->GoBottom(); !table->Bof(); table->Skip(-1)) table->FieldGet(1);
    for (const char* key : {"00", "50", "51", "52"}) table->InsertKey(1, key);  // splits a node
    table->Close();
  };
  std::set<int> errors;
  for (const auto& [name, bytes] : sound) {
    for (size_t at = 0; at < bytes.size(); ++at) {
      for (const char damage : {'\x00', '\x03', '\xFF'}) {  // 3 is the root
        for (const auto& file : sound) write_file(file.first, file.second);
        write_file(name, std::string(bytes).replace(at, 1, 1, damage));
        errors.insert(error_of(use));
      }
    }
  }
  EXPECT_THAT(errors, ElementsAre(0, 100, 1003, 1004));
}

}  // namespace
}  // namespace test
