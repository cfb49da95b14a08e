#pragma once

#include "table_store/node_file.h"

namespace store {

struct Page {
  IndexNode node;
  NodeFile* owner = nullptr;
  int32_t number = 0;
  bool changed = false;
};

// The eleven node buffers that all open index files share. A changed node reaches its file when
// its buffer is needed for another, or when the file is flushed. A returned page stays valid until
// ten others have been asked for.
class PageCache {
 public:
  static constexpr int kBuffers = 11;

  PageCache();

  Page& FetchPage(NodeFile& file, int32_t number);
  // The caller fills the node and marks it dirty.
  Page& NewPage(NodeFile& file);
  static void MarkDirty(Page& page) { page.changed = true; }
  // Writes the file's changed nodes and frees its buffers.
  void IdxFlush(NodeFile& file);
  // Frees them without writing.
  void Forget(const NodeFile& file);

  NodeFile::SharedBuffer& shared_buffer() { return shared_buffer_; }

 private:
  Page* Find(const NodeFile& file, int32_t number);
  Page& TakeOldest();
  Page& TouchBuffer(Page& page);
  static void WriteBack(Page& page);

  std::array<Page, kBuffers> pages_{};
  std::array<Page*, kBuffers> order_;  // the least recently used first
  NodeFile::SharedBuffer shared_buffer_{};
};

// The only allocation that indexes need. Throws StoreError when memory is short.
std::unique_ptr<PageCache> InitPageCache();

}  // namespace store
