#pragma once

#include <memory>

#include "platform/dos/files.h"
#include "table_store/index_node.h"

namespace store {

struct IndexHeader {
  static constexpr int32_t kNoFreeNode = -1;

  int32_t free_head = kNoFreeNode;
  int32_t free_count = 0;
  int32_t root = 0;  // 0 for an empty tree
  int node_size = 0;
};

// An open index file as a header and numbered nodes, with no notion of a tree. It works in a
// buffer that all index files share. Failures throw StoreError.
class NodeFile {
 public:
  using SharedBuffer = std::array<char, NodeSize(kLongestKey)>;

  NodeFile(std::unique_ptr<dos::File> file, int key_length, SharedBuffer& buffer);

  // One of these two comes first.
  void InitIndexHeader();
  void ReadIndexHeader();

  void ReadNode(int32_t number, IndexNode& node);
  void WriteNode(int32_t number, const IndexNode& node);
  // A free node, or else a new one at the end.
  int32_t AllocPage();
  // Writes the header with that root and closes the file.
  void IdxCloseFile(int32_t root);

  int key_length() const { return key_length_; }
  int32_t stored_root() const { return header_.root; }
  int32_t page_count() const { return page_count_; }

 private:
  void Load(int32_t number);
  void Save(int32_t number);
  void WriteIndexHeader();

  std::unique_ptr<dos::File> file_;
  int key_length_;
  std::span<char> bytes_;  // one node
  IndexHeader header_;
  int32_t page_count_ = 1;  // with the header node, and with new nodes that are not written yet
};

}  // namespace store
