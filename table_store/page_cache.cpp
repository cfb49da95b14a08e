/*
 * Keeps recently used index nodes in memory and writes changed ones back late. A request is
 * answered from a buffer that already holds the node, or else the least recently used buffer is
 * emptied and reused. A buffer without an owner is free, and a changed one must have an owner to
 * be written to.
 */
#include "table_store/page_cache.h"

#include <algorithm>

#include "table_store/store_error.h"

namespace store {

PageCache::PageCache() {
  for (int i = 0; i < kBuffers; ++i) order_[i] = &pages_[i];
}

Page& PageCache::FetchPage(NodeFile& file, int32_t number) {
  if (Page* cached = Find(file, number)) return TouchBuffer(*cached);
  Page& page = TakeOldest();
  file.ReadNode(number, page.node);
  // Set only after the read, so that a failed read leaves a free buffer and not a wrong node under
  // this number.
  page.owner = &file;
  page.number = number;
  return TouchBuffer(page);
}

Page& PageCache::NewPage(NodeFile& file) {
  const int32_t number = file.AllocPage();
  if (Find(file, number)) throw StoreError{kDiskReadError};  // the free list leads into the tree
  Page& page = TakeOldest();
  page.owner = &file;
  page.number = number;
  return TouchBuffer(page);
}

void PageCache::IdxFlush(NodeFile& file) {
  for (Page& page : pages_) {
    if (page.owner == &file) WriteBack(page);
  }
  Forget(file);
}

// Has to happen before the NodeFile is destroyed, since owner points to it.
void PageCache::Forget(const NodeFile& file) {
  for (Page& page : pages_) {
    if (page.owner != &file) continue;
    page.owner = nullptr;
    page.changed = false;
  }
}

Page* PageCache::Find(const NodeFile& file, int32_t number) {
  const auto found = std::ranges::find_if(
      pages_, [&](const Page& page) { return page.owner == &file && page.number == number; });
  return found == pages_.end() ? nullptr : &*found;
}

Page& PageCache::TakeOldest() {
  Page& page = *order_.front();
  // Writing needs the owner, so it comes before the owner is cleared. If it fails, the page keeps
  // its owner and its mark as changed.
  WriteBack(page);
  page.owner = nullptr;
  return page;
}

Page& PageCache::TouchBuffer(Page& page) {
  const auto place = std::ranges::find(order_, &page);
  // Moves the page to the end and keeps the order of the others: touching B in A B C D gives A C D
  // B.
  std::rotate(place, place + 1, order_.end());
  return page;
}

void PageCache::WriteBack(Page& page) {
  if (page.changed) page.owner->WriteNode(page.number, page.node);
  page.changed = false;
}

std::unique_ptr<PageCache> InitPageCache() {
  try {
    return std::make_unique<PageCache>();
  } catch (const std::bad_alloc&) {
    throw StoreError{kNoMemoryForPageCache};
  }
}

}  // namespace store
