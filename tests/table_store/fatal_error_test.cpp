/*
 * Makes store operations fail inside the fatal error handler and reads the message from the
 * screen. The picture is taken from the console's last wait for a key, because the handler clears
 * the message before it is done.
 */
#include "table_store/fatal_error.h"

#include "platform/dos/text.h"
#include "tests/support/allocations.h"
#include "tests/support/scripted_console.h"
#include "tests/table_store/with_store.h"

namespace test {
namespace {

struct FatalError : WithStore {
  // The screen's message, when the action fails.
  std::string message_of(const std::function<void()>& action) {
    // The comma runs the action and then yields 0, so a result of 1 shows that the handler caught
    // a failure.
    EXPECT_EQ(store::FatalErrorHandler(kit, [&] { return action(), 0; }), 1);
    return std::string(dos::strip(console.waiting.text(12, 1, 80)));
  }

  ScriptedConsole console{1};
  kit::Kit kit{console};
};

TEST_F(FatalError, NamesAMissingTableAndLeavesTheKeyUnread) {
  kit.FastWriteAt("an earlier screen", 1, 1, 0x70);
  console.type("x");
  message_of([&] { store::DbfTable::Open(store, "zarereva.dbf"); });
  EXPECT_SHOWS(console.waiting, 1, 1, "     ", 0x0F);
  EXPECT_SHOWS(console.waiting, 10, 34, "FATAL ERROR !", 0x0F);
  EXPECT_SHOWS(console.waiting, 12, 23, "File not found !  -- > ZAREREVA.DBF", 0x0F);
  EXPECT_SHOWS(console.waiting, 14, 23, "   Press <spacebar> to continue....", 0x0F);
  EXPECT_FALSE(console.waiting.picture.cursor.visible);
  EXPECT_EQ(console.bells, 2);
  // The handler only asks whether a key is waiting, so the x stays in the queue.
  EXPECT_EQ(console.keys.size(), 1u);
  kit.screen().flush();
  EXPECT_FALSE(console.shown.contains("FATAL"));
}

TEST_F(FatalError, ShowsTheMessageOfItsNumber) {
  EXPECT_EQ(message_of([&] { store::IndexFile(store).IdxOpen("none", 1, false); }),
            "File not found !");
  EXPECT_EQ(message_of([&] { store::DbfTable::Open(store, "Q:t.dbf"); }), "Invalid drive number !");
  // A number without a text of its own leaves the message row blank.
  EXPECT_EQ(message_of([] { throw store::StoreError{152}; }), "");
  // Refuses one request only, the one for the page cache while the Store is being built.
  refuse_allocation_of(sizeof(store::PageCache));
  const auto start_store = [&] { return store::Store{files, machine}.IndexFound; };
  EXPECT_EQ(message_of(start_store), "Not enough memory for index page stack !");
}

}  // namespace
}  // namespace test
