/*
 * Stores an index file as a row of equally large nodes, where node n starts at n times the node
 * size and node 0 is the header. Nodes pass through the shared buffer, which Load fills before
 * unpacking and Save writes out after packing, so its contents mean nothing from one call to the
 * next. The header lives in memory in between and is written at creation and at closing.
 */
#include "table_store/node_file.h"

#include <algorithm>

#include "table_store/store_error.h"
#include "table_store/table_file_form.h"

namespace store {
namespace {

using table_form::get_number;
using table_form::put_number;

constexpr int kFreeHeadAt = 0, kFreeCountAt = 4, kRootAt = 8, kNodeSizeAt = 12, kHeaderSize = 14;

// Runs before the span over the shared buffer is made, so the span cannot outgrow it. A key length
// of 10 gives 5 + 20 * (9 + 10) = 385 bytes.
int CheckedNodeSize(int key_length) {
  if (key_length < 0 || key_length > kLongestKey) throw StoreError{kKeyTooLong};
  return NodeSize(key_length);
}

}  // namespace

NodeFile::NodeFile(std::unique_ptr<dos::File> file, int key_length, SharedBuffer& buffer)
    : file_(std::move(file)),
      key_length_(key_length),
      bytes_(buffer.data(), CheckedNodeSize(key_length)) {}

void NodeFile::InitIndexHeader() {
  header_.node_size = NodeSize(key_length_);
  WriteIndexHeader();
}

// The size is compared first: a file made for shorter keys may not even hold one node of this size.
void NodeFile::ReadIndexHeader() {
  const size_t count = Checked(kDiskReadError, [&] { return file_->read(0, bytes_); });
  if (count < kHeaderSize) throw StoreError{kDiskReadError};
  header_ = {static_cast<int32_t>(get_number(bytes_, kFreeHeadAt, 4)),
             static_cast<int32_t>(get_number(bytes_, kFreeCountAt, 4)),
             static_cast<int32_t>(get_number(bytes_, kRootAt, 4)),
             static_cast<int>(get_number(bytes_, kNodeSizeAt, 2))};
  if (header_.node_size != NodeSize(key_length_)) throw StoreError{kDifferentKeySize};
  // The division drops an incomplete node at the end: 1200 bytes in nodes of 385 count as 3, the
  // header and nodes 1 and 2.
  const int64_t nodes = Checked(kDiskReadError, [&] { return file_->size(); }) / header_.node_size;
  if (nodes < 1 || nodes >= INT32_MAX) throw StoreError{kDiskReadError};
  page_count_ = static_cast<int32_t>(nodes);
}

void NodeFile::WriteIndexHeader() {
  // The buffer still holds whatever node was handled last, perhaps of another file.
  std::ranges::fill(bytes_, '\0');
  put_number(bytes_, kFreeHeadAt, 4, header_.free_head);
  put_number(bytes_, kFreeCountAt, 4, header_.free_count);
  put_number(bytes_, kRootAt, 4, header_.root);
  put_number(bytes_, kNodeSizeAt, 2, header_.node_size);
  Save(0);
}

void NodeFile::ReadNode(int32_t number, IndexNode& node) {
  Load(number);
  UnpackNode(bytes_, key_length_, node);
}

void NodeFile::WriteNode(int32_t number, const IndexNode& node) {
  PackNode(node, key_length_, bytes_);
  Save(number);
}

int32_t NodeFile::AllocPage() {
  const int32_t number = header_.free_head;
  if (number == IndexHeader::kNoFreeNode) return page_count_++;
  if (header_.free_count < 1) throw StoreError{kDiskReadError};  // the list runs in a circle
  // The first four bytes of a free node hold the number of the next free one. The header changes
  // only after the load has succeeded.
  Load(number);
  header_.free_head = static_cast<int32_t>(get_number(bytes_, 0, 4));
  --header_.free_count;
  return number;
}

// Changed nodes must have been flushed from the page cache before this, as the file takes no
// writes afterwards.
void NodeFile::IdxCloseFile(int32_t root) {
  header_.root = root;
  WriteIndexHeader();
  Checked(kSystemErrorCode, [&] { file_->close(); });
}

void NodeFile::Load(int32_t number) {
  const auto read = [&] { return file_->read(number * std::ssize(bytes_), bytes_); };
  // Number 0 is refused too, because the header is not a tree node. The range is tested before the
  // read, and a short read counts as a failure.
  if (number < 1 || number >= page_count_ || Checked(kDiskReadError, read) < bytes_.size()) {
    throw StoreError{kDiskReadError};
  }
}

void NodeFile::Save(int32_t number) {
  const std::string_view page(bytes_.data(), bytes_.size());
  Checked(kDiskWriteError, [&] { file_->write(number * std::ssize(bytes_), page); });
}

}  // namespace store
