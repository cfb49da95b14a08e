#include "platform/dos/print_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <tuple>

#include "platform/dos/host.h"
#include "platform/dos/names.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

// A job that grows in a hidden file, and gets its name when it is whole.
class DraftJob : public PrintJob {
 public:
  explicit DraftJob(const std::string& folder)
      : folder_(host::real_path(folder).value_or(folder)),
        draft_(folder_ + "/.job-" + std::to_string(getpid()) + ".part"),
        file_(create_anew(draft_)) {
    if (!file_.is_open()) host::fail("write to", folder_);
  }
  ~DraftJob() override { unlink(draft_.c_str()); }

  void write(std::string_view bytes) override {
    if (!host::write_all(file_.number(), bytes)) host::fail("write to", folder_);
  }

  std::string finish() override {
    if (!file_.close()) host::fail("write to", folder_);
    return publish();
  }

 protected:
  const std::string folder_, draft_;

 private:
  static int create_anew(const std::string& path) {
    unlink(path.c_str());  // left by a killed process that had the same number
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
  }

  virtual std::string publish() = 0;

  host::Descriptor file_;
};

class NumberedJob final : public DraftJob {
 public:
  NumberedJob(const std::string& folder, std::string prefix, std::string suffix)
      : DraftJob(folder), prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}

 private:
  std::string publish() override {
    constexpr size_t kDigits = 4;
    for (uint64_t number = last_number() + 1;; ++number) {
      const std::string path =
          folder_ + "/" + prefix_ + pad_left(std::to_string(number), kDigits, '0') + suffix_;
      if (claim(path.c_str())) return path;
    }
  }

  uint64_t last_number() const {
    uint32_t last = 0;
    for (const std::string& name :
         host::list_folder(folder_).value_or(std::vector<std::string>())) {
      if (!name.starts_with(prefix_)) continue;
      uint32_t number = 0;
      std::from_chars(name.data() + prefix_.size(), name.data() + name.size(), number);
      last = std::max(last, number);
    }
    return last;
  }

  // False when the name is taken.
  bool claim(const char* path) const {
    if (renameat2(AT_FDCWD, draft_.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0) return true;
    // Network file systems cannot rename in this way, but they can link.
    if ((errno == EINVAL || errno == ENOSYS) && link(draft_.c_str(), path) == 0) return true;
    if (errno != EEXIST) host::fail("create", path);
    return false;
  }

  std::string prefix_, suffix_;
};

class FileJob final : public DraftJob {
 public:
  explicit FileJob(const std::string& path) : DraftJob(std::string(folder_of(path))), path_(path) {}

 private:
  std::string publish() override {
    host::refuse_if_read_only(path_, "replace", path_);
    if (std::rename(draft_.c_str(), path_.c_str()) != 0) host::fail("replace", path_);
    return host::real_path(path_).value_or(path_);
  }

  std::string path_;
};

class DeviceJob final : public PrintJob {
 public:
  explicit DeviceJob(std::string path) : path_(std::move(path)) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }

  std::string finish() override {
    host::Descriptor device = open_device();
    if (host::write_all(device.number(), bytes_) && device.close()) return path_;
    const int reason = errno;
    std::ignore = truncate(path_.c_str(), 0);  // a plain file can take half a job back
    errno = reason;
    host::fail("write to", path_);
  }

 private:
  // A pipe that nobody reads fails after a moment, where a plain open would wait for ever.
  host::Descriptor open_device() const {
    constexpr int kTries = 100, kMicrosecondsBetween = 20'000;
    host::refuse_if_read_only(path_, "open", path_);
    for (int tries = 1;; ++tries) {
      host::Descriptor device(
          open(path_.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
      if (device.is_open() && fcntl(device.number(), F_SETFL, 0) == 0) return device;
      if (errno != ENXIO || tries == kTries) host::fail("open", path_);
      usleep(kMicrosecondsBetween);
    }
  }

  std::string path_, bytes_;
};

}  // namespace

std::unique_ptr<PrintJob> job_for_folder(const std::string& folder, const std::string& prefix,
                                         const std::string& suffix) {
  return std::make_unique<NumberedJob>(folder, prefix, suffix);
}

std::unique_ptr<PrintJob> job_for_file(const std::string& path) {
  return std::make_unique<FileJob>(path);
}

std::unique_ptr<PrintJob> job_for_device(const std::string& path) {
  return std::make_unique<DeviceJob>(path);
}

}  // namespace dos
