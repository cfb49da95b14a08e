#include "platform/dos/names.h"

#include <algorithm>

#include "platform/dos/error.h"
#include "platform/dos/host.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

constexpr char kDefaultDrive = 'C';
constexpr std::string_view kForbidden = "<>|\"*?";
constexpr size_t kLongestDirectory = 126;

bool has_drive(std::string_view name) { return name.size() >= 2 && name[1] == ':'; }

[[noreturn]] void refuse(int number, std::string_view name, std::string_view reason) {
  throw Error(number, "Cannot use " + std::string(name) + ": " + std::string(reason));
}

std::string drive_root(char drive, std::string_view name) {
  const auto root =
      is_letter(drive) ? host::setting(std::string("VM2_DRIVE_") + drive) : std::nullopt;
  if (!root) refuse(kInvalidDrive, name, "there is no such drive");
  return *root;
}

// How the folder spells the component; as given when it has no such entry or cannot be listed.
std::string spelling(const std::string& folder, std::string_view component, std::string_view name) {
  auto entries = host::list_folder(folder).value_or(std::vector<std::string>());
  std::erase_if(entries, [&](const auto& entry) { return !equal_ignoring_case(entry, component); });
  if (entries.size() > 1) refuse(kAccessDenied, name, "several names differ from it only in case");
  return entries.empty() ? std::string(component) : entries.front();
}

}  // namespace

std::string host_path(std::string_view name) {
  const auto forbidden = [](char c) {
    return is_control(c) || kForbidden.find(c) != kForbidden.npos;
  };
  if (name.empty() || std::ranges::any_of(name, forbidden)) {
    refuse(kFileNotFound, name, "not a valid file name");
  }
  const char drive = has_drive(name) ? upper(name[0]) : kDefaultDrive;
  std::string rest(name.substr(has_drive(name) ? 2 : 0));
  std::ranges::replace(rest, '\\', '/');

  const bool mapped = drive != kDefaultDrive;
  std::string path = mapped ? drive_root(drive, name) : rest.starts_with('/') ? "/" : ".";
  int depth = 0;
  for (const std::string_view component : split(rest, '/')) {
    if (component.empty() || component == ".") continue;
    depth += component == ".." ? -1 : 1;
    if ((mapped && depth < 0) || !host::is_folder(path))
      refuse(kPathNotFound, name, "no such folder");
    const std::string entry = spelling(path, component, name);
    if (!path.ends_with('/')) path += '/';
    path += entry;
  }
  return path;
}

std::string_view folder_of(std::string_view name) {
  const size_t separator = name.find_last_of("\\/");
  if (separator != name.npos) return name.substr(0, separator + 1);
  return name.substr(0, has_drive(name) ? 2 : 0);
}

int current_drive() { return kDefaultDrive - 'A'; }

std::string current_directory(int drive) {
  if (drive != 0 && drive != current_drive() + 1) return "\\";
  std::string directory = upper(host::real_path(".").value_or("/").substr(0, kLongestDirectory));
  std::ranges::replace(directory, '/', '\\');
  std::ranges::replace_if(directory, is_control, '?');
  return directory;
}

}  // namespace dos
