#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <tuple>

#include "platform/dos/host_file.h"
#include "platform/dos/names.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

constexpr mode_t kNewFileMode = 0666;

host::Descriptor open_regular(std::string_view name, int flags, mode_t mode = kNewFileMode) {
  const std::string path = host_path(name);
  const char* action = flags & O_CREAT ? "create" : "open";
  if (flags & O_RDWR) host::refuse_if_read_only(path, action, name);
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  host::Descriptor file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode));
  struct stat facts;
  if (!file.is_open() || fstat(file.number(), &facts) != 0) host::fail(action, name);
  if (!S_ISREG(facts.st_mode)) {
    throw Error(kAccessDenied, "Cannot use " + std::string(name) + ": not a normal file");
  }
  return file;
}

std::string path_behind_links(std::string_view name) {
  const std::string path = host_path(name);
  return host::real_path(path).value_or(path);
}

// Two mounts of one device are as far apart for a rename as two devices.
auto mount_of(std::string_view name) {
  const std::string folder(folder_of(path_behind_links(name)));
  struct statx facts = {};
  if (statx(AT_FDCWD, folder.c_str(), 0, STATX_MNT_ID, &facts) != 0) host::fail("look at", name);
  return std::tuple(facts.stx_dev_major, facts.stx_dev_minor, facts.stx_mnt_id);
}

// The host path, or nothing where the name cannot lead to any entry.
std::optional<std::string> possible_path(std::string_view name) {
  try {
    return host_path(name);
  } catch (const Error& error) {
    if (error.number() == kAccessDenied) throw;
    return std::nullopt;
  }
}

}  // namespace

std::string File::read_text(int64_t offset, size_t count) {
  std::string text(count, '\0');
  text.resize(read(offset, text));
  return text;
}

std::unique_ptr<File> Files::open(std::string_view name, Access access) {
  const int flags = access == Access::kRead ? O_RDONLY : O_RDWR;
  return std::make_unique<HostFile>(open_regular(name, flags), name);
}

std::unique_ptr<File> Files::create(std::string_view name) {
  return std::make_unique<HostFile>(open_regular(name, O_RDWR | O_CREAT | O_TRUNC), name);
}

std::unique_ptr<File> Files::create_like(std::string_view name, std::string_view model) {
  struct stat facts;
  if (stat(host_path(model).c_str(), &facts) != 0) host::fail("look at", model);
  const mode_t mode = facts.st_mode & ACCESSPERMS;
  host::Descriptor file = open_regular(name, O_RDWR | O_CREAT | O_EXCL, mode);
  // Only root may give a file away, and some file systems have neither owners nor modes.
  if (fchown(file.number(), facts.st_uid, facts.st_gid) != 0) {
    std::ignore = fchown(file.number(), static_cast<uid_t>(-1), facts.st_gid);
  }
  if (fchmod(file.number(), mode) != 0 && errno != EPERM && errno != EOPNOTSUPP) {
    host::fail("set the permissions of", name);
  }
  return std::make_unique<HostFile>(std::move(file), name);
}

void Files::remove(std::string_view name) {
  const std::string path = host_path(name);
  host::refuse_if_read_only(path, "delete", name);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) host::fail("delete", name);
}

void Files::rename(std::string_view from, std::string_view to) {
  const std::string source = host_path(from), target = path_behind_links(to);
  host::refuse_if_read_only(target, "replace", to);
  if (std::rename(source.c_str(), target.c_str()) != 0) host::fail("replace", to);
}

bool Files::link(std::string_view existing, std::string_view name) {
  const std::string source = path_behind_links(existing), target = host_path(name);
  if (::link(source.c_str(), target.c_str()) == 0) return true;
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK) return false;
  host::fail("create", name);
}

std::optional<DirectoryEntry> Files::find(std::string_view name, Search search) {
  const std::optional<std::string> path = possible_path(name);
  struct stat facts;
  if (!path || stat(path->c_str(), &facts) != 0) return std::nullopt;
  if (search == Search::kNormalFiles && !S_ISREG(facts.st_mode)) return std::nullopt;
  DateTime modified = local_date_time(facts.st_mtime);
  modified.time.second -= modified.time.second % 2;
  return DirectoryEntry{upper(name.substr(folder_of(name).size())), facts.st_size, modified};
}

bool Files::same_file_system(std::string_view a, std::string_view b) {
  return mount_of(a) == mount_of(b);
}

bool Files::same_entry(std::string_view a, std::string_view b) {
  return path_behind_links(a) == path_behind_links(b);
}

std::string Files::beside(std::string_view name, std::string_view leaf) {
  struct stat facts;
  const bool is_link = lstat(host_path(name).c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
  const std::string holder = is_link ? path_behind_links(name) : std::string(name);
  return std::string(folder_of(holder)).append(leaf);
}

std::string Files::read_whole(std::string_view name) {
  const std::unique_ptr<File> file = open(name, Access::kRead);
  return file->read_text(0, file->size());
}

}  // namespace dos
