#pragma once

#include <optional>

#include "table_store/store.h"

namespace store {

// A B-tree of text keys with their record numbers, and one walk through it. Every operation sets
// the store's IndexFound, and throws StoreError on failure; a damaged file is a read error.
class IndexFile {
 public:
  explicit IndexFile(Store& store) : store_(store) {}
  IndexFile(const IndexFile&) = delete;
  // Without IdxClose, changes that are still in the cache are lost.
  ~IndexFile() { Release(); }

  // An existing file is emptied, so a long name is never cut: it would name some other file.
  void IdxCreate(std::string_view name, int key_length, bool duplicates);
  void IdxOpen(std::string_view name, int key_length, bool duplicates);
  void IdxClose();
  bool is_open() const { return file_.has_value(); }

  // The key is cut to the key length. One that is there already is not inserted. Ends the walk.
  void IdxInsert(int32_t record, std::string_view key);

  // After this, and after a step that found nothing, the walk starts again from either end.
  void IdxRewind();
  std::optional<IndexEntry> IdxNext();
  std::optional<IndexEntry> IdxPrev();

 private:
  // Even with one entry a node, a deeper tree would need more nodes than can be numbered.
  static constexpr int kDeepestTree = 32;

  // At the deepest level the position is that of the entry last returned, counted from 1; above
  // it, the number of entries before the child that the path takes.
  struct Level {
    int32_t node;
    int position;
  };

  void Attach(std::unique_ptr<dos::File> file, int key_length, bool duplicates);
  void Release();
  NodeFile& File();
  Page& Fetch(int32_t node) { return store_.cache->FetchPage(File(), node); }

  bool InsertInto(int32_t node, int depth, IndexEntry& carry);
  bool SplitNode(int32_t node, int position, IndexEntry& carry);

  Level& Deepest() { return path_[depth_ - 1]; }
  int32_t ChildAtDeepest() { return Fetch(Deepest().node).node.ChildAfter(Deepest().position); }
  void Descend(Level level);
  std::optional<IndexEntry> Arrive(int direction);

  Store& store_;
  std::optional<NodeFile> file_;
  bool duplicates_ = false;
  int32_t root_ = 0;
  std::array<Level, kDeepestTree> path_{};
  int depth_ = 0;
  int64_t distance_walked_ = 0;
};

}  // namespace store
