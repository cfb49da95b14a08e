/*
 * Checks the index files against standard containers, against bytes put together by hand, and
 * against damaged or failing files. The helpers word, node, header and entry build such bytes for
 * keys of length 2. The Index fixture holds one IndexFile, and the indexes of a store share its
 * page cache, so nodes may reach the disk long after the insert that changed them.
 */
#include <random>

#include "tests/support/allocations.h"
#include "tests/table_store/with_store.h"

namespace test {
namespace {

using store::IndexFile;
using Keys = std::vector<std::pair<std::string, int>>;

// Lowest byte first: 258 becomes 02 01 00 00.
std::string word(int32_t value) {
  return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// Nodes for a key length of 2.
std::string node(std::string bytes) { return bytes.append(225 - bytes.size(), '\0'); }
// The last byte, E1, is the node size of 225: a count byte, a first child of 4 bytes and 20
// entries of 4 + 4 + 1 + 2 bytes.
std::string header(int root, int free_head = -1, int free_count = 0) {
  return node(word(free_head) + word(free_count) + word(root) + "\xE1");
}
// The child is the node that follows this key; the child before the first key stands ahead of the
// entries.
std::string entry(int record, int child, std::string key) {
  const char length = key.size();
  return word(record) + word(child) + length + key.append(2 - length, '\0');
}

struct Index : WithStore {
  static Keys walk(IndexFile& index, bool forward = true) {
    Keys keys;
    while (const auto found = forward ? index.IdxNext() : index.IdxPrev()) {
      keys.emplace_back(found->key(), found->record);
    }
    // Both directions give the same list, so one expected value serves for either. A walk that has
    // run off the end can be followed at once by one the other way.
    if (!forward) std::ranges::reverse(keys);
    return keys;
  }

  void open_made_of(const std::string& bytes) {
    write_file("i.tpx", bytes);
    index.IdxOpen("i.tpx", 2, false);
  }

  IndexFile index{store};
};

TEST_F(Index, TwoThatShareTheCacheWalkLikeAMap) {
  IndexFile unique(store), all(store);
  unique.IdxCreate("unique.tpx", 4, false);
  all.IdxCreate("all.tpx", 254, true);
  std::map<std::string, int> first_records;
  std::set<std::pair<std::string, int>> every_key;
  std::mt19937 random(1);
  for (int i = 0; i < 6000; ++i) {
    std::string key;
    // Keys have 0 to 5 characters, so the index of length 4 also has to cut some. The byte E9
    // sorts behind the letters, as it does in std::string.
    for (int length = random() % 6; length > 0; --length) key += " AZaz09\xE9"[random() % 8];
    const int record = random() % 2'000'000'000;
    unique.IdxInsert(record, key);
    // emplace keeps the first record of a key, and so must the unique index: a repeated key is not
    // inserted and IndexFound is false. The other index keeps repeated keys, in order of record.
    ASSERT_EQ(store.IndexFound, first_records.emplace(key.substr(0, 4), record).second);
    all.IdxInsert(record, key);
    every_key.emplace(key, record);
  }
  // The second round reads the nodes back from closed and reopened files.
  for (const bool reopened : {false, true}) {
    for (const bool forward : {true, false}) {
      EXPECT_EQ(walk(unique, forward), Keys(first_records.begin(), first_records.end()))
          << reopened;
      EXPECT_EQ(walk(all, forward), Keys(every_key.begin(), every_key.end())) << reopened;
    }
    unique.IdxClose();
    all.IdxClose();
    unique.IdxOpen("unique.tpx", 4, false);
    all.IdxOpen("all.tpx", 254, true);
  }
  auto expected = every_key.begin();
  all.IdxNext();
  for (int step = 0; step < 6000; ++step) {  // two steps on and one back, on average
    const bool forward = expected == every_key.begin() || random() % 3 > 0;
    // At the first key the only way is forward. 6000 steps gain about 2000 keys, far fewer than
    // the index holds, so the end is not reached.
    ASSERT_EQ((forward ? all.IdxNext() : all.IdxPrev())->record,
              (forward ? ++expected : --expected)->second);
  }
}

TEST_F(Index, MatchesTheFileFormByteForByte) {
  std::string left = "\x0A" + word(0), right = left;
  for (int i = 0; i < 10; ++i) left += entry(i, 0, {char('a' + i)});
  for (int i = 11; i < 21; ++i) right += entry(i, 0, {char('a' + i)});
  const std::string root = node("\x01" + word(1) + entry(10, 2, "k"));
  // The loop below inserts key number last at the end. The first 20 keys fill one node, and the
  // 21st splits it: k, the middle one, moves up to a new root, with a to j on its left and l to u
  // on its right.
  for (const int last : {0, 9, 10, 11, 20}) {  // wherever the key falls that splits the node
    index.IdxCreate("i.tpx", 2, false);
    for (int i = 1; i <= 21; ++i)
      index.IdxInsert((last + i) % 21, std::string(1, 'a' + (last + i) % 21));
    // Until the close, the file holds only the header, and the nodes are in the cache.
    EXPECT_EQ(read_file("i.tpx"), header(0));
    index.IdxClose();
    EXPECT_EQ(read_file("i.tpx"), header(3) + node(left) + node(right) + root) << last;
  }
}

TEST_F(Index, TakesFreeNodesFirst) {
  // The free list runs from node 2 to node 1, where -1 ends it. The insert takes node 2 as the
  // root and leaves node 1 as the head of a list of one.
  open_made_of(header(0, 2, 2) + node(word(-1)) + node(word(1)));
  index.IdxInsert(7, "abc");
  index.IdxClose();
  EXPECT_EQ(read_file("i.tpx"),
            header(2, 1, 1) + node(word(-1)) + node("\x01" + word(0) + entry(7, 0, "ab")));
}

TEST_F(Index, WalksADeepTree) {
  std::string bytes = header(1);
  for (int number = 1; number < 64; ++number) {  // six levels with one key in each node
    // Node n has the children 2n and 2n + 1, and nodes from 32 on are leaves. The left half of the
    // tree has 31 keys, so the root's key comes 32nd.
    const int child = number < 32 ? 2 * number : 0;
    bytes += node("\x01" + word(child) + entry(number, child + (child > 0), "k"));
  }
  open_made_of(bytes);
  const Keys keys = walk(index);
  ASSERT_EQ(keys.size(), 63u);
  EXPECT_EQ(keys[31].second, 1);
  EXPECT_EQ(walk(index, false), keys);
}

TEST_F(Index, DamageIsAReadError) {
  // Each node names the next one as both of its children, down to node 29. Followed blindly, this
  // would give 2^29 - 1 keys, so the walk has to stop at some depth.
  std::string shared_children = header(1);
  for (int next = 2; next <= 30; ++next) {
    shared_children += node("\x01" + word(next % 30) + entry(1, next % 30, "k"));
  }
  // In order: a file that is too short, a node without keys, one with 21, a key of length 3, a
  // root beyond the file, a negative child, a node that is its own child, a free node beyond the
  // file, and the shared children.
  const std::string cases[] = {
      "short",
      header(1) + node(""),
      header(1) + node("\x15"),
      header(1) + node("\x01" + word(0) + word(1) + word(0) + "\x03"),
      header(2) + node("\x01"),
      header(1) + node("\x01" + word(-5)),
      header(1) + node("\x01" + word(0) + entry(1, 1, "a")),
      header(0, 9, 1),
      shared_children,
  };
  for (const std::string& bytes : cases) {
    // With insert_first an insert meets the damage before a walk does. The insert at the end is
    // needed for the bad free list, since a walk through an empty tree does not touch it.
    const auto use = [&](bool insert_first) {
      open_made_of(bytes);
      if (insert_first) index.IdxInsert(1, "z");
      walk(index);
      index.IdxInsert(1, "z");
    };
    EXPECT_EQ(error_of([&] { use(false); }), 100) << &bytes - cases;
    EXPECT_EQ(error_of([&] { use(true); }), 100) << &bytes - cases;
  }
}

TEST_F(Index, NumbersItsOtherFailures) {
  EXPECT_EQ(error_of([&] { index.IdxOpen("i.tpx", 2, false); }), 2);
  EXPECT_EQ(error_of([&] { index.IdxCreate("i.tpx", 255, false); }), 1002);
  // The file is made before the key length is refused.
  EXPECT_TRUE(fs::exists("i.tpx"));
  write_file("i.tpx", header(0));
  // The node size in the header belongs to keys of length 2 and does not fit 23.
  EXPECT_EQ(error_of([&] { index.IdxOpen("i.tpx", 23, false); }), 1004);
  index.IdxOpen("i.tpx", 2, false);
  files.allow = [](const std::string& step) { return step != "write i.tpx"; };
  EXPECT_EQ(error_of([&] { index.IdxClose(); }), 101);
  files.allow = [](const std::string& step) { return step != "close i.tpx"; };
  // The failed close left the index open, so it can be closed again. A failed write is reported as
  // 101, but a failed close keeps the number it came with.
  EXPECT_EQ(error_of([&] { index.IdxClose(); }), dos::kDiskFull);
}

TEST_F(Index, TheCacheKeepsTheElevenNodesLastUsed) {
  std::string bytes = header(0);
  for (int i = 0; i < 13; ++i) bytes += node("\x01");
  write_file("i.tpx", bytes);
  store::PageCache& cache = *store.cache;
  store::NodeFile file(files.open("i.tpx", dos::Access::kReadWrite), 2, cache.shared_buffer());
  // The header is read before the hook is set, so that it does not count as traffic.
  file.ReadIndexHeader();
  std::string traffic;
  files.allow = [&](const std::string& step) {
    traffic += step.front();
    return true;
  };
  const auto traffic_of = [&](std::initializer_list<int> numbers) {
    for (const int number : numbers) cache.FetchPage(file, number);
    return std::exchange(traffic, "");
  };
  // Node 1 is the only changed one. Nodes 1 to 11 fill the cache, and using 2 and 11 again leaves
  // 1 the oldest, so fetching 12 first writes 1 and then reads. 13 then takes the place of 3,
  // which is why 2 and 4 cost nothing and 3 has to be read again.
  cache.MarkDirty(cache.FetchPage(file, 1));
  EXPECT_EQ(traffic_of({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "rrrrrrrrrrr");
  EXPECT_EQ(traffic_of({2, 11, 2}), "");
  EXPECT_EQ(traffic_of({12}), "wr");
  EXPECT_EQ(traffic_of({13, 2, 4}), "r");
  EXPECT_EQ(traffic_of({3}), "r");
  // A new node costs no read, and it is not written as long as it is not marked as changed.
  cache.NewPage(file);
  cache.IdxFlush(file);
  EXPECT_EQ(traffic, "");
}

TEST_F(Index, AllocatesNothingOnceItIsOpen) {
  // The watched files build a string for each step, which would count as allocations here.
  dos::Files plain_files;
  store::Store plain{plain_files, machine};
  IndexFile big(plain);
  big.IdxCreate("i.tpx", 40, true);
  const size_t before = allocation_count();
  for (int record = 1; record <= 3000; ++record) {
    // As 3001 is prime, the product gives each record from 1 to 3000 once, in scattered order. The
    // key is long enough that a std::string made from it would have to allocate.
    big.IdxInsert(record * 7919 % 3001, "a key too long for a string's own room");
  }
  while (big.IdxNext()) continue;
  while (big.IdxPrev()) continue;
  big.IdxClose();
  EXPECT_EQ(allocation_count(), before);
}

}  // namespace
}  // namespace test
