#pragma once

#include "platform/dos/machine.h"
#include "table_store/page_cache.h"

namespace store {

// What all tables and indexes of a program share. It outlives them.
struct Store {
  dos::Files& files;
  dos::Machine& machine;
  std::unique_ptr<PageCache> cache = InitPageCache();
  // The outcome of the last create, open, insert or step of any index.
  bool IndexFound = true;
};

}  // namespace store
