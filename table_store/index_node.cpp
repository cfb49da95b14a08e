#include "table_store/index_node.h"

#include <algorithm>

#include "table_store/store_error.h"
#include "table_store/table_file_form.h"

namespace store {
namespace {

using table_form::get_number;
using table_form::put_number;

constexpr int kCountAt = 0, kLeftmostChildAt = 1;
constexpr int kRecordAt = 0, kChildAt = 4, kKeyLengthAt = 8;

int EntryOffset(int index, int key_length) {
  return kNodeHeadSize + index * (kEntryHeadSize + key_length);
}

}  // namespace

void PackNode(const IndexNode& node, int key_length, std::span<char> bytes) {
  std::fill(bytes.begin(), bytes.end(), '\0');
  put_number(bytes, kCountAt, 1, node.count);
  put_number(bytes, kLeftmostChildAt, 4, node.leftmost_child);
  for (int i = 0; i < node.count; ++i) {
    const IndexEntry& entry = node.entries[i];
    const std::span<char> place = bytes.subspan(EntryOffset(i, key_length));
    put_number(place, kRecordAt, 4, entry.record);
    put_number(place, kChildAt, 4, entry.child);
    put_number(place, kKeyLengthAt, 1, entry.key_length);
    std::copy_n(entry.key_text.data(), entry.key_length, place.data() + kEntryHeadSize);
  }
}

void UnpackNode(std::span<const char> bytes, int key_length, IndexNode& node) {
  node.count = static_cast<int>(get_number(bytes, kCountAt, 1));
  if (node.count < 1 || node.count > kNodeEntries) throw StoreError{kDiskReadError};
  node.leftmost_child = static_cast<int32_t>(get_number(bytes, kLeftmostChildAt, 4));
  for (int i = 0; i < node.count; ++i) {
    IndexEntry& entry = node.entries[i];
    const std::span<const char> place = bytes.subspan(EntryOffset(i, key_length));
    entry.record = static_cast<int32_t>(get_number(place, kRecordAt, 4));
    entry.child = static_cast<int32_t>(get_number(place, kChildAt, 4));
    entry.key_length = static_cast<uint8_t>(get_number(place, kKeyLengthAt, 1));
    if (entry.key_length > key_length) throw StoreError{kDiskReadError};
    std::copy_n(place.data() + kEntryHeadSize, entry.key_length, entry.key_text.data());
  }
}

int CompareKeys(const IndexEntry& a, const IndexEntry& b, bool duplicates) {
  if (const int order = a.key().compare(b.key()); order != 0) return order < 0 ? -1 : 1;
  if (!duplicates || a.record == b.record) return 0;
  return a.record < b.record ? -1 : 1;
}

}  // namespace store
