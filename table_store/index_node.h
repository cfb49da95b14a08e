// A node of an index file's B-tree, in memory and in the file. See docs/index-files.md.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace store {

inline constexpr int kLongestKey = 254, kNodeEntries = 20;

struct IndexEntry {
  int32_t record = 0;
  int32_t child = 0;  // the node with the keys between this entry and the next; 0 in a leaf
  uint8_t key_length = 0;
  std::array<char, kLongestKey> key_text;

  std::string_view key() const { return {key_text.data(), key_length}; }
};

struct IndexNode {
  int count = 0;
  int32_t leftmost_child = 0;
  std::array<IndexEntry, kNodeEntries> entries;

  // The subtree that follows the first `position` entries.
  int32_t ChildAfter(int position) const {
    return position == 0 ? leftmost_child : entries[position - 1].child;
  }
};

inline constexpr int kNodeHeadSize = 5, kEntryHeadSize = 9;

constexpr int NodeSize(int key_length) {
  return kNodeHeadSize + kNodeEntries * (kEntryHeadSize + key_length);
}

// `bytes` has the node size of that key length. Unused bytes become zeros.
void PackNode(const IndexNode& node, int key_length, std::span<char> bytes);
// Throws the read error for a count or a key that no node can have.
void UnpackNode(std::span<const char> bytes, int key_length, IndexNode& node);

// Below 0 when a comes first. Record numbers order equal texts only where duplicates are allowed.
int CompareKeys(const IndexEntry& a, const IndexEntry& b, bool duplicates);

}  // namespace store
