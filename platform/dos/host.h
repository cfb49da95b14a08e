// Thin wrappers over the host's calls, for use inside platform/ only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos::host {

// Throws the Error for the current errno. It reads "Cannot <action> <name>: <reason>".
[[noreturn]] void fail(std::string_view action, std::string_view name);

// The host lets root write anywhere; here a file without write permission is safe from root too.
void refuse_if_read_only(const std::string& path, std::string_view action, std::string_view name);

// An environment variable; an empty one counts as unset.
std::optional<std::string> setting(const std::string& variable);

bool is_folder(const std::string& path);

// The names in a folder, or nothing when it cannot be listed.
std::optional<std::vector<std::string>> list_folder(const std::string& path);

// The absolute path with every symbolic link followed, or nothing when there is no such file.
std::optional<std::string> real_path(const std::string& path);

// Writes every byte. On failure returns false with errno set. Safe in a signal handler.
[[nodiscard]] bool write_all(int descriptor, std::string_view bytes);

// Owns a file descriptor. Whoever wrote to it calls close(), which reports a late write error.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept;
  ~Descriptor();

  int number() const { return number_; }
  bool is_open() const { return number_ >= 0; }
  [[nodiscard]] bool close();

 private:
  int number_;
};

}  // namespace dos::host
