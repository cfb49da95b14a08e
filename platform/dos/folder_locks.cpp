#include "platform/dos/folder_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

#include "platform/dos/error.h"
#include "platform/dos/names.h"

namespace dos {
namespace {

// Empty where the name leads nowhere.
std::string real_folder(const std::string& name) {
  try {
    const std::string path = host::real_path(host_path(name)).value_or("");
    return host::is_folder(path) ? path : path.substr(0, path.rfind('/') + 1);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

FolderLocks::FolderLocks(std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    host::Descriptor folder(open(real_folder(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat facts;
    if (!folder.is_open() || fstat(folder.number(), &facts) != 0) continue;
    folders_.try_emplace({facts.st_dev, facts.st_ino}, std::move(folder));
  }
  for (const auto& [identity, folder] : folders_) {
    std::ignore = TEMP_FAILURE_RETRY(flock(folder.number(), LOCK_EX));
  }
}

}  // namespace dos
