#pragma once

#include "data/tools/table_text.h"
#include "table_store/table.h"
#include "tests/support/fixed_machine.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watched_files.h"

namespace test {

struct WithStore : InTempFolder {
  std::unique_ptr<store::DbfTable> open_table(std::string_view text) {
    write_file("t.dbf", data::table_from_text(text));
    return store::DbfTable::Open(store, "t.dbf");
  }

  // The number of the StoreError that the action throws, or 0.
  static int error_of(const std::function<void()>& action) {
    try {
      action();
      return 0;
    } catch (const store::StoreError& error) {
      return error.ErrorCode;
    }
  }

  WatchedFiles files;
  FixedMachine machine;
  store::Store store{files, machine};
};

}  // namespace test
