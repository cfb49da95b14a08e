#pragma once

#include <string>
#include <vector>

#include "table_store/index_file.h"
#include "table_store/store_error.h"
#include "table_store/table_file_form.h"

namespace store {

using table_form::FieldDescriptor;

// An open table file with one record buffer and ten index slots. Records, fields and slots count
// from 1. The number of records never changes. Every failure throws StoreError.
//
// Destruction without Close writes nothing, which is what a fatal error wants.
class DbfTable {
 public:
  static constexpr int kMostFields = 128, kIndexSlots = 10, kNaturalOrder = 0;

  // Reads no record yet. A file that contradicts its own header is refused and left as it is.
  static std::unique_ptr<DbfTable> Open(Store& store, std::string_view name);
  // Writes today's date, the record count and the end mark, and closes the file and its indexes.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  int32_t RecordCount() const { return static_cast<int32_t>(header_.record_count()); }
  int FieldCount() const { return static_cast<int>(descriptors_.size()); }
  const FieldDescriptor& Field(int field) const;

  // A record that lies before the start of the file or past the last one reads as blanks.
  void GotoRecord(int32_t record);
  void WriteRecord(int32_t record);
  // Leaves the table without a record buffer until the next GotoRecord.
  void WriteAndRelease(int32_t record);
  bool HasRecordBuffer() const { return !buffer_.empty(); }
  int32_t RecNo() const { return record_number_; }
  bool Deleted() const { return Buffer().front() == table_form::kDeletedFlag; }

  // Both work on the record buffer, with texts of exactly the field's width.
  std::string FieldGet(int field) const { return std::string(FieldView(field)); }
  void FieldPut(int field, std::string_view text);

  // Moving in the current order: natural, or that of a slot.
  void SetOrder(int slot) { order_ = slot; }
  void GoTop();
  void GoBottom();
  // In index order, a skip past an end stops there and reads no record.
  void Skip(int32_t count);
  // In index order, whether the last step found no key; else whether RecNo is past the last record.
  bool Eof() const;
  // With any slot open, whether the last step found no key; else whether RecNo is 1.
  bool Bof() const;

  // Makes an empty index file and leaves the slot closed.
  void CreateIndexFile(int slot, std::string_view name, int key_length, bool duplicates);
  // These two make the slot the current order. CreateIndex leaves out deleted records.
  void OpenIndex(int slot, std::string_view name, int key_length, bool duplicates);
  void CreateIndex(int slot, std::string_view name, int field, bool duplicates);
  // With the current record's number.
  void InsertKey(int slot, std::string_view key);
  // Does nothing to a closed slot, and does not change the order.
  void CloseIndex(int slot);
  bool AnyIndexOpen() const;

 private:
  using IndexSlot = std::unique_ptr<IndexFile>;

  DbfTable(Store& store, std::string_view name);

  template <typename Operation>
  auto OnFile(int code, Operation operation);
  [[noreturn]] void Fail(StoreError error);
  void OpenFile(const std::string& name_in_message);
  void ReadHeader();
  void WriteHeader();
  void ReopenTableFile() { OpenFile(file_name_); }
  std::string_view Buffer() const;
  std::string_view FieldView(int field) const;

  IndexFile& Slot(int slot);
  bool Step(bool forward);
  void GoToEnd(bool top);

  Store& store_;
  std::string file_name_;
  std::unique_ptr<dos::File> file_;
  table_form::Header header_;
  std::vector<FieldDescriptor> descriptors_;
  std::array<IndexSlot, kIndexSlots> slots_;
  int order_ = kNaturalOrder;
  std::string buffer_;
  int32_t record_number_ = 1;
};

}  // namespace store
