// DbfTable: the file, its records and their fields.
#include "table_store/table.h"

#include "table_store/strings.h"

namespace store {

DbfTable::DbfTable(Store& store, std::string_view name)
    : store_(store), file_name_(TrimLeft(TrimRight(name))) {
  // Each slot has an IndexFile from the start, open or not, so Slot can dereference it without a
  // test.
  for (IndexSlot& slot : slots_) slot = std::make_unique<IndexFile>(store);
}

// Runs an operation on the table's file, whose failure becomes the error `code`.
template <typename Operation>
auto DbfTable::OnFile(int code, Operation operation) {
  if (!IsOpen()) Fail({kFileNotOpen});
  try {
    return operation(*file_);
  } catch (const dos::Error&) {
    Fail({code});
  }
}

// The table's indexes are sound, so they are saved before the program ends.
void DbfTable::Fail(StoreError error) {
  // Each slot has its own try, so one that cannot be closed does not keep the rest from being
  // saved.
  for (int slot = 1; slot <= kIndexSlots; ++slot) {
    try {
      CloseIndex(slot);
    } catch (const StoreError&) {
      // The first error is the one to report.
    }
  }
  throw error;
}

std::unique_ptr<DbfTable> DbfTable::Open(Store& store, std::string_view name) {
  constexpr size_t kLongestFileName = 66;
  const std::string cut_name(name.substr(0, kLongestFileName));
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<DbfTable> table(new DbfTable(store, cut_name));
  table->OpenFile(cut_name);
  table->ReadHeader();
  // The length is above 0 once ReadHeader has accepted the file, so the table has a record buffer,
  // all blank, before the first GotoRecord.
  table->buffer_.assign(table->header_.record_length(), ' ');
  return table;
}

void DbfTable::OpenFile(const std::string& name_in_message) {
  try {
    file_ = store_.files.open(file_name_, dos::Access::kReadWrite);
  } catch (const dos::Error& error) {
    Fail({error.number(), name_in_message});
  }
}

void DbfTable::ReadHeader() {
  using table_form::kDescriptorSize;
  const bool fits = OnFile(kDiskReadError, [&](dos::File& file) {
    // The sizes are looked at only if all 32 bytes arrived.
    return file.read(0, header_.bytes) == table_form::kHeaderSize && header_.fits(file.size());
  });
  if (!fits || header_.field_count() > kMostFields) Fail({kInvalidTableStructure});

  std::string bytes(header_.field_count() * kDescriptorSize, '\0');
  OnFile(kDiskReadError, [&](dos::File& file) { file.read(table_form::kHeaderSize, bytes); });
  // Offsets are added up from the widths, after the deletion flag in byte 0: fields of widths 10
  // and 8 start at 1 and 11 and end at 19.
  int offset = table_form::kFirstFieldOffset;
  for (size_t at = 0; at < bytes.size(); at += kDescriptorSize) {
    descriptors_.push_back(
        table_form::decode_descriptor(bytes.substr(at, kDescriptorSize), offset));
    offset = descriptors_.back().end();
  }
  // FieldView and FieldPut rely on this: every field lies within the record buffer.
  if (offset > header_.record_length()) Fail({kInvalidTableStructure});
}

// The first close brings out late failures of record writes before the header is touched. The file
// is then opened again for the header and the end mark, and closed for good.
void DbfTable::Close() {
  const auto close = [](dos::File& file) { file.close(); };
  OnFile(kDiskWriteError, close);  // a write of a record may fail as late as this
  ReopenTableFile();
  WriteHeader();
  OnFile(kDiskWriteError, [&](dos::File& file) {
    // The mark goes right behind the last record: with a header of 161 bytes and 3 records of 19,
    // at 161 + 3 * 19 = 218.
    file.write(header_.end_mark_offset(), {&table_form::kEndMark, 1});
  });
  OnFile(kDiskWriteError, close);
  file_.reset();
  buffer_.clear();
  for (int slot = 1; slot <= kIndexSlots; ++slot) CloseIndex(slot);
}

void DbfTable::WriteHeader() {
  const dos::Date today = store_.machine.now().date;
  header_.set_date(today.year, today.month, today.day);
  OnFile(kDiskWriteError, [&](dos::File& file) { file.write(0, header_.text()); });
}

void DbfTable::GotoRecord(int32_t record) {
  // The number is kept even if there is no such record, because Eof in natural order compares it
  // with the record count.
  record_number_ = record;
  // Also brings back the buffer that WriteAndRelease emptied.
  buffer_.assign(header_.record_length(), ' ');
  const int64_t offset = header_.record_offset(record);
  if (offset < 0 || record > RecordCount()) return;
  OnFile(kDiskReadError, [&](dos::File& file) { file.read(offset, buffer_); });
}

void DbfTable::WriteRecord(int32_t record) {
  if (record < 1) Fail({kDiskWriteError});  // it would land in the header
  record_number_ = record;
  OnFile(kDiskWriteError,
         [&](dos::File& file) { file.write(header_.record_offset(record), Buffer()); });
}

void DbfTable::WriteAndRelease(int32_t record) {
  WriteRecord(record);
  buffer_.clear();
}

std::string_view DbfTable::Buffer() const {
  if (!HasRecordBuffer()) throw StoreError{kNoRecordBuffer};
  return buffer_;
}

const FieldDescriptor& DbfTable::Field(int field) const {
  if (field < 1 || field > FieldCount()) throw StoreError{kRangeCheckError};
  return descriptors_[field - 1];
}

// The view points into buffer_, so it must not be kept across a GotoRecord or a release.
std::string_view DbfTable::FieldView(int field) const {
  return Buffer().substr(Field(field).offset, Field(field).width);
}

void DbfTable::FieldPut(int field, std::string_view text) {
  // Going through FieldView checks both the field number and the record buffer before anything
  // changes.
  const int width = Length(FieldView(field));
  // The replacement has exactly the field's width, so the record keeps its length: in a field of
  // 5, "ab" gets three blanks and "abcdefg" becomes "abcde".
  buffer_.replace(Field(field).offset, width, PadRight(text, width));
}

}  // namespace store
