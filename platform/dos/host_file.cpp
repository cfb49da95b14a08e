#include "platform/dos/host_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dos {

size_t HostFile::read(int64_t offset, std::span<char> buffer) {
  size_t total = 0;
  while (total < buffer.size()) {
    const ssize_t count =
        pread(descriptor_.number(), &buffer[total], buffer.size() - total, offset + total);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) host::fail("read", name_);
    if (count > 0) total += count;
  }
  return total;
}

void HostFile::write(int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(descriptor_.number(), bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) host::fail("write", name_);
    bytes.remove_prefix(count);
    offset += count;
  }
}

int64_t HostFile::size() {
  struct stat facts;
  if (fstat(descriptor_.number(), &facts) != 0) host::fail("read", name_);
  return facts.st_size;
}

void HostFile::truncate(int64_t size) {
  if (ftruncate(descriptor_.number(), size) != 0) host::fail("shorten", name_);
}

void HostFile::sync() {
  // EINVAL: this file system has nothing to synchronise.
  if (fsync(descriptor_.number()) != 0 && errno != EINVAL) host::fail("write", name_);
}

void HostFile::close() {
  if (!descriptor_.close()) host::fail("close", name_);
}

}  // namespace dos
