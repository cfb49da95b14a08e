// DbfTable: the current order and the index slots.
#include <algorithm>

#include "table_store/table.h"

namespace store {

// SetOrder takes its number unchecked, so a bad order shows up here, at the next move.
IndexFile& DbfTable::Slot(int slot) {
  if (slot < 1 || slot > kIndexSlots) throw StoreError{kRangeCheckError};
  return *slots_[slot - 1];
}

// One step in index order, which moves the record number but reads no record.
bool DbfTable::Step(bool forward) {
  const std::optional<IndexEntry> entry = forward ? Slot(order_).IdxNext() : Slot(order_).IdxPrev();
  // Without an entry the record number stays where it was.
  if (entry) record_number_ = entry->record;
  return entry.has_value();
}

void DbfTable::GoToEnd(bool top) {
  if (order_ == kNaturalOrder) return GotoRecord(top ? 1 : RecordCount());
  // From the rewound position a step forward gives the first key and a step back the last. In an
  // empty index neither finds one, and the current record is read again.
  Slot(order_).IdxRewind();
  Step(top);
  GotoRecord(record_number_);
}

void DbfTable::GoTop() { GoToEnd(true); }

void DbfTable::GoBottom() { GoToEnd(false); }

void DbfTable::Skip(int32_t count) {
  if (order_ == kNaturalOrder) {
    // Added in 64 bits, since the sum may leave the 32-bit range. A target clamped to INT32_MAX
    // still lies past the last record, because the header check keeps the count below that.
    const int64_t target = int64_t{record_number_} + count;
    return GotoRecord(static_cast<int32_t>(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX)));
  }
  if (count == 0) return;
  // The absolute value of INT32_MIN needs more than 32 bits.
  for (int64_t steps = std::abs(int64_t{count}); steps > 0; --steps) {
    // RecNo has by now moved to the last key found, while the buffer still holds the record from
    // before the skip.
    if (!Step(count > 0)) return;
  }
  GotoRecord(record_number_);
}

bool DbfTable::Eof() const {
  // All indexes of the store share IndexFound, so the answer belongs to whichever was used last.
  if (AnyIndexOpen() && order_ >= 1 && order_ <= kIndexSlots) return !store_.IndexFound;
  return record_number_ > RecordCount();
}

bool DbfTable::Bof() const { return AnyIndexOpen() ? !store_.IndexFound : record_number_ == 1; }

bool DbfTable::AnyIndexOpen() const { return std::ranges::any_of(slots_, &IndexFile::is_open); }

void DbfTable::CreateIndexFile(int slot, std::string_view name, int key_length, bool duplicates) {
  CloseIndex(slot);
  Slot(slot).IdxCreate(name, key_length, duplicates);
  CloseIndex(slot);
}

void DbfTable::OpenIndex(int slot, std::string_view name, int key_length, bool duplicates) {
  CloseIndex(slot);
  Slot(slot).IdxOpen(name, key_length, duplicates);
  SetOrder(slot);
}

void DbfTable::CreateIndex(int slot, std::string_view name, int field, bool duplicates) {
  // The field number is checked while the arguments are evaluated, before the slot is closed or a
  // file made.
  CreateIndexFile(slot, name, Field(field).width, duplicates);
  OpenIndex(slot, name, Field(field).width, duplicates);
  for (int32_t record = 1; record <= RecordCount(); ++record) {
    // Sets the record number that InsertKey stores with the key, and fills the buffer that the key
    // is taken from.
    GotoRecord(record);
    if (!Deleted()) InsertKey(slot, FieldView(field));
  }
}

void DbfTable::InsertKey(int slot, std::string_view key) {
  Slot(slot).IdxInsert(record_number_, key);
}

void DbfTable::CloseIndex(int slot) {
  if (Slot(slot).is_open()) Slot(slot).IdxClose();
}

}  // namespace store
