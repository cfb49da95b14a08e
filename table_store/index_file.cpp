#include "table_store/index_file.h"

#include <algorithm>

#include "table_store/store_error.h"

namespace store {
namespace {

std::string_view CutKey(std::string_view key, int key_length) { return key.substr(0, key_length); }

void InsertEntry(IndexNode& node, int position, const IndexEntry& entry) {
  const auto entries = node.entries.begin();
  std::copy_backward(entries + position, entries + node.count, entries + node.count + 1);
  entries[position] = entry;
  ++node.count;
}

}  // namespace

void IndexFile::IdxCreate(std::string_view name, int key_length, bool duplicates) {
  const auto create = [&] { return store_.files.create(name); };
  Attach(Checked(kSystemErrorCode, create), key_length, duplicates);
  file_->InitIndexHeader();
}

void IndexFile::IdxOpen(std::string_view name, int key_length, bool duplicates) {
  const auto open = [&] { return store_.files.open(name, dos::Access::kReadWrite); };
  Attach(Checked(kSystemErrorCode, open), key_length, duplicates);
  try {
    file_->ReadIndexHeader();
  } catch (const StoreError&) {
    Release();  // so that no close writes a header into it
    throw;
  }
  root_ = file_->stored_root();
}

void IndexFile::Attach(std::unique_ptr<dos::File> file, int key_length, bool duplicates) {
  Release();
  file_.emplace(std::move(file), key_length, store_.cache->shared_buffer());
  duplicates_ = duplicates;
  root_ = 0;
  IdxRewind();
  store_.IndexFound = true;
}

void IndexFile::IdxClose() {
  store_.cache->IdxFlush(File());
  File().IdxCloseFile(root_);
  Release();
}

void IndexFile::Release() {
  if (file_) store_.cache->Forget(*file_);
  file_.reset();
}

NodeFile& IndexFile::File() {
  if (!file_) throw StoreError{kFileNotOpen};
  return *file_;
}

void IndexFile::IdxInsert(int32_t record, std::string_view key) {
  key = CutKey(key, File().key_length());
  IndexEntry carry{record, 0, static_cast<uint8_t>(key.size()), {}};
  key.copy(carry.key_text.data(), key.size());
  store_.IndexFound = true;
  IdxRewind();
  if (!InsertInto(root_, 1, carry)) return;

  Page& page = store_.cache->NewPage(File());
  page.node.count = 1;
  page.node.leftmost_child = root_;
  page.node.entries[0] = carry;
  PageCache::MarkDirty(page);
  root_ = page.number;
}

// `carry` goes down as the new entry. True when it comes back as one that the level above must
// take.
bool IndexFile::InsertInto(int32_t number, int depth, IndexEntry& carry) {
  if (number == 0) return true;
  if (depth > kDeepestTree) throw StoreError{kDiskReadError};
  const IndexNode& node = Fetch(number).node;
  int low = 0, high = node.count;
  while (low < high) {
    const int middle = (low + high) / 2;
    const int order = CompareKeys(carry, node.entries[middle], duplicates_);
    if (order == 0) {
      store_.IndexFound = false;
      return false;
    }
    if (order < 0) high = middle;
    if (order > 0) low = middle + 1;
  }
  return InsertInto(node.ChildAfter(low), depth + 1, carry) && SplitNode(number, low, carry);
}

// Places the carry after `position` entries. A full node splits, and its middle entry is the new
// carry.
bool IndexFile::SplitNode(int32_t number, int position, IndexEntry& carry) {
  constexpr int kHalf = kNodeEntries / 2;
  Page& left = Fetch(number);
  PageCache::MarkDirty(left);
  if (left.node.count < kNodeEntries) {
    InsertEntry(left.node, position, carry);
    return false;
  }
  Page& right = store_.cache->NewPage(File());
  PageCache::MarkDirty(right);

  // The half that gets the carry starts one entry short, unless the carry itself is the middle.
  const int first_moved = position > kHalf ? kHalf + 1 : kHalf;
  std::copy(left.node.entries.begin() + first_moved, left.node.entries.end(),
            right.node.entries.begin());
  right.node.count = kNodeEntries - first_moved;
  left.node.count = first_moved;
  if (position > kHalf) {
    InsertEntry(right.node, position - first_moved, carry);
  } else {
    InsertEntry(left.node, position, carry);
  }
  carry = left.node.entries[kHalf];
  left.node.count = kHalf;
  right.node.leftmost_child = carry.child;
  carry.child = right.number;
  return true;
}

void IndexFile::IdxRewind() {
  depth_ = 0;
  distance_walked_ = 0;
}

std::optional<IndexEntry> IndexFile::IdxNext() {
  for (int32_t child = depth_ == 0 ? root_ : ChildAtDeepest(); child != 0;
       child = ChildAtDeepest()) {
    Descend({child, 0});
  }
  while (depth_ > 0 && Deepest().position >= Fetch(Deepest().node).node.count) --depth_;
  if (depth_ > 0) ++Deepest().position;
  return Arrive(1);
}

std::optional<IndexEntry> IndexFile::IdxPrev() {
  if (depth_ > 0) --Deepest().position;
  for (int32_t child = depth_ == 0 ? root_ : ChildAtDeepest(); child != 0;
       child = ChildAtDeepest()) {
    Descend({child, Fetch(child).node.count});
  }
  while (depth_ > 0 && Deepest().position == 0) --depth_;
  return Arrive(-1);
}

void IndexFile::Descend(Level level) {
  const auto path = std::span(path_).first(depth_);
  if (depth_ == kDeepestTree || std::ranges::count(path, level.node, &Level::node) > 0) {
    throw StoreError{kDiskReadError};
  }
  path_[depth_++] = level;
}

std::optional<IndexEntry> IndexFile::Arrive(int direction) {
  // Nodes that share their children make a walk longer than the file has room for keys.
  distance_walked_ += direction;
  if (std::abs(distance_walked_) > int64_t{kNodeEntries} * File().page_count()) {
    throw StoreError{kDiskReadError};
  }
  store_.IndexFound = depth_ > 0;
  if (store_.IndexFound) return Fetch(Deepest().node).node.entries[Deepest().position - 1];
  IdxRewind();
  return std::nullopt;
}

}  // namespace store
