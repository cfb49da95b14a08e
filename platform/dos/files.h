// Files by their DOS names. Every operation that fails throws dos::Error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos/date_time.h"
#include "platform/dos/error.h"

namespace dos {

// An open file, read and written at byte offsets. Destruction releases it without a report, so
// whoever wrote to it calls close().
class File {
 public:
  virtual ~File() = default;

  // Returns the number of bytes read, which is less than asked only at the end of the file.
  virtual size_t read(int64_t offset, std::span<char> buffer) = 0;
  virtual void write(int64_t offset, std::string_view bytes) = 0;
  virtual int64_t size() = 0;
  virtual void truncate(int64_t size) = 0;
  virtual void sync() = 0;
  virtual void close() = 0;

  // Up to `count` bytes.
  std::string read_text(int64_t offset, size_t count);
};

enum class Access { kRead, kReadWrite };
enum class Search { kNormalFiles, kEveryEntry };

struct DirectoryEntry {
  std::string name;  // upper-cased, without drive and path
  int64_t size;
  DateTime modified;  // in whole even seconds, as a DOS directory holds it
};

class Files {
 public:
  virtual ~Files() = default;

  virtual std::unique_ptr<File> open(std::string_view name, Access access);
  // An existing file is emptied.
  virtual std::unique_ptr<File> create(std::string_view name);
  // A file that must not exist yet, with the permissions of `model`.
  virtual std::unique_ptr<File> create_like(std::string_view name, std::string_view model);
  // A missing file is no failure.
  virtual void remove(std::string_view name);
  // Replaces `to` in one step. Where `to` is a symbolic link, the file behind it is replaced.
  virtual void rename(std::string_view from, std::string_view to);
  // Gives a file a second name. False when the file system has no links.
  virtual bool link(std::string_view existing, std::string_view name);
  // Nothing when there is no such entry, folder or drive.
  virtual std::optional<DirectoryEntry> find(std::string_view name, Search search);
  // Whether rename() can move a file between the folders of these two names.
  virtual bool same_file_system(std::string_view a, std::string_view b);

  // Whether both names lead to one directory entry. Two hard links are two entries.
  bool same_entry(std::string_view a, std::string_view b);
  // The name of `leaf` in the folder that really holds `name`.
  std::string beside(std::string_view name, std::string_view leaf);
  std::string read_whole(std::string_view name);
};

}  // namespace dos
