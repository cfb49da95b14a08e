#include "platform/dos/host.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/dos/error.h"

namespace dos::host {
namespace {

constexpr struct {
  int host, dos;
} kErrorNumbers[] = {
    {ENOENT, kFileNotFound},    {ENOTDIR, kPathNotFound},    {ENAMETOOLONG, kPathNotFound},
    {ELOOP, kPathNotFound},     {EMFILE, kTooManyOpenFiles}, {ENFILE, kTooManyOpenFiles},
    {EACCES, kAccessDenied},    {EPERM, kAccessDenied},      {EROFS, kAccessDenied},
    {EISDIR, kAccessDenied},    {EEXIST, kAccessDenied},     {ETXTBSY, kAccessDenied},
    {ENOMEM, kNotEnoughMemory}, {EXDEV, kNotSameDevice},     {ENXIO, kNotReady},
    {ENODEV, kNotReady},        {EBUSY, kNotReady},          {ENOSPC, kDiskFull},
    {EDQUOT, kDiskFull},        {EFBIG, kDiskFull},
};

}  // namespace

void fail(std::string_view action, std::string_view name) {
  const int reason = errno;
  int number = kGeneralFailure;
  for (const auto& known : kErrorNumbers) {
    if (known.host == reason) number = known.dos;
  }
  throw Error(number, "Cannot " + std::string(action) + " " + std::string(name) + ": " +
                          std::strerror(reason));
}

void refuse_if_read_only(const std::string& path, std::string_view action, std::string_view name) {
  constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  struct stat facts;
  if (stat(path.c_str(), &facts) != 0 || (facts.st_mode & kAnyWrite) != 0) return;
  errno = EACCES;
  fail(action, name);
}

std::optional<std::string> setting(const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

bool is_folder(const std::string& path) {
  struct stat facts;
  return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

std::optional<std::vector<std::string>> list_folder(const std::string& path) {
  const auto close_folder = [](DIR* open) { closedir(open); };
  const std::unique_ptr<DIR, decltype(close_folder)> folder(opendir(path.c_str()));
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(folder.get())) names.emplace_back(entry->d_name);
  return names;
}

std::optional<std::string> real_path(const std::string& path) {
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) == nullptr) return std::nullopt;
  return real;
}

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor::~Descriptor() {
  if (is_open()) ::close(number_);
}

bool Descriptor::close() { return ::close(std::exchange(number_, -1)) == 0; }

}  // namespace dos::host
