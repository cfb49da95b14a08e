// Prints the microseconds that it takes to index 30,000 and 3,000 records with random keys. The
// two take turns, so that a busy machine slows both alike. It works in the current directory.
#include <chrono>
#include <iostream>
#include <random>

#include "data/tools/table_text.h"
#include "table_store/table.h"

namespace {

std::unique_ptr<store::DbfTable> random_table(store::Store& store, int count) {
  std::mt19937_64 random(count);
  std::vector<data::Record> records(count);
  for (data::Record& record : records) record = {std::to_string(random())};
  const std::string name = std::to_string(count) + ".dbf";
  const std::unique_ptr<dos::File> file = store.files.create(name);
  file->write(0, data::make_table({{"KEY", 'C', 23}}, records));
  file->close();
  return store::DbfTable::Open(store, name);
}

double microseconds_to_index(store::DbfTable& table) {
  const auto start = std::chrono::steady_clock::now();
  table.CreateIndex(1, std::to_string(table.RecordCount()) + ".tpx", 1, false);
  table.CloseIndex(1);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  constexpr int kRounds = 30;
  dos::Files files;
  dos::Machine machine;
  store::Store store{files, machine};
  const auto large = random_table(store, 30'000), small = random_table(store, 3'000);
  double large_time = 0, small_time = 0;
  for (int round = 0; round < kRounds; ++round) {
    large_time += microseconds_to_index(*large) / kRounds;
    small_time += microseconds_to_index(*small) / kRounds;
  }
  std::cout << large_time << ' ' << small_time << '\n';
}
