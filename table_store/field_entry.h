#pragma once

#include "table_store/table.h"
#include "table_store/typed_entry.h"

namespace store {

// Shows and edits the fields of a table's record buffer by their type letter: C, N, D or L. A field
// of any other type is passed over.
class FieldEntry : public TypedEntry {
 public:
  using TypedEntry::TypedEntry;

  char LastExitKey = 0;  // of the last GetField

  void SayField(const DbfTable& table, int field, int row, int column);
  void GetField(DbfTable& table, int field, int row, int column);

  // 1 and 5 DD/MM/YY, 2 DD.MM.YY, 3 DD-MM-YY, 4 MM/DD/YY, 99 YY.MM.DD. Other codes change nothing.
  void SetDateFormat(int code);

 private:
  // Each of these edits a field's text, shows the result and returns it.
  std::string GetCharField(std::string text, int row, int column);
  std::string GetNumField(std::string_view text, int decimals, int row, int column);
  std::string GetDateField(std::string text, int row, int column);
  std::string GetLogicalField(std::string text, int row, int column);

  std::string ShownDate(std::string_view stored) const;

  int DateFormatCode = 4;
};

}  // namespace store
