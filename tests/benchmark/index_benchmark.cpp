// index_benchmark RECORDS: the microseconds that it takes to index so many records with random
// keys, best of several rounds. It works in the current directory.
#include <chrono>
#include <iostream>
#include <random>

#include "data/tools/table_text.h"
#include "table_store/table.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  if (argc != 2) return 2;
  std::mt19937_64 random(1);
  std::vector<data::Record> records(std::stoi(argv[1]));
  for (data::Record& record : records) record = {std::to_string(random())};

  dos::Files files;
  dos::Machine machine;
  files.create("keys.dbf")->write(0, data::make_table({{"KEY", 'C', 23}}, records));
  store::Store store{files, machine};
  const auto table = store::DbfTable::Open(store, "keys.dbf");

  auto best = steady_clock::duration::max();
  for (int round = 0; round < 15; ++round) {
    const auto start = steady_clock::now();
    table->CreateIndex(1, "keys.tpx", 1, false);
    table->CloseIndex(1);
    best = std::min(best, steady_clock::now() - start);
  }
  std::cout << duration_cast<microseconds>(best).count() << '\n';
}
