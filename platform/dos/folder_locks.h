#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/dos/host.h"

namespace dos {

// Exclusive locks on folders, by which processes take turns. They add no file, and end with this
// object or with the process. A process has one of these at a time.
class FolderLocks {
 public:
  // Waits for every folder named; a file stands for the folder that really holds it. A name that
  // leads nowhere and a folder that cannot be locked are passed over.
  explicit FolderLocks(std::initializer_list<std::string> names);

 private:
  // By device and inode: each folder once, and in the same order in every process.
  std::map<std::pair<uint64_t, uint64_t>, host::Descriptor> folders_;
};

}  // namespace dos
