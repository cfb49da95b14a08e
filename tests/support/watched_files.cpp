/*
 * Lets a test see and refuse each file operation. WatchedFiles asks its hook before it opens,
 * creates, removes, renames or links, and wraps the files it opens in a WatchedFile, which sends
 * its own operations through the same check(). A refusal becomes a disk-full dos::Error.
 */
#include "tests/support/watched_files.h"

namespace test {
namespace {

class WatchedFile : public dos::File {
 public:
  WatchedFile(WatchedFiles& files, std::string_view name, std::unique_ptr<dos::File> file)
      : files_(files), name_(name), file_(std::move(file)) {}

  size_t read(int64_t offset, std::span<char> buffer) override {
    return after("read").read(offset, buffer);
  }
  void write(int64_t offset, std::string_view bytes) override {
    try {
      after("write").write(offset, bytes);
    } catch (const dos::Error&) {
      // Goes straight to the real file, past the hook, and leaves a torn write behind: of 5 bytes,
      // 2 are stored. The error then goes on to the caller.
      file_->write(offset, bytes.substr(0, bytes.size() / 2));
      throw;
    }
  }
  int64_t size() override { return after("size").size(); }
  void truncate(int64_t size) override { after("truncate").truncate(size); }
  void sync() override { after("sync").sync(); }
  void close() override {
    // The real file is closed before the hook is asked, so a refused close still releases it.
    file_->close();
    after("close");
  }

 private:
  dos::File& after(std::string_view operation) {
    files_.check(operation, name_);
    return *file_;
  }

  // A reference, so the WatchedFiles must outlive the files that it opened.
  WatchedFiles& files_;
  std::string name_;
  std::unique_ptr<dos::File> file_;
};

}  // namespace

void WatchedFiles::check(std::string_view operation, std::string_view name) {
  const std::string step = std::string(operation) + " " + std::string(name);
  if (!allow(step)) throw dos::Error(dos::kDiskFull, "Cannot " + step);
}

std::unique_ptr<dos::File> WatchedFiles::open(std::string_view name, dos::Access access) {
  // Opening for reading is announced as "view", so a hook can tell it from opening for writing.
  check(access == dos::Access::kRead ? "view" : "open", name);
  return std::make_unique<WatchedFile>(*this, name, Files::open(name, access));
}

std::unique_ptr<dos::File> WatchedFiles::create(std::string_view name) {
  check("create", name);
  return std::make_unique<WatchedFile>(*this, name, Files::create(name));
}

std::unique_ptr<dos::File> WatchedFiles::create_like(std::string_view name,
                                                     std::string_view model) {
  check("create", name);
  return std::make_unique<WatchedFile>(*this, name, Files::create_like(name, model));
}

void WatchedFiles::remove(std::string_view name) {
  check("remove", name);
  Files::remove(name);
}

void WatchedFiles::rename(std::string_view from, std::string_view to) {
  // The hook is told only the old name.
  check("rename", from);
  Files::rename(from, to);
}

bool WatchedFiles::link(std::string_view existing, std::string_view name) {
  check("link", name);
  // Without has_links the hook is still asked, but the answer is false and no link is made.
  return has_links && Files::link(existing, name);
}

}  // namespace test
