// DOS names and drives on the host's file tree; docs/platform.md has the rules.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The host path of a name. Its last component need not exist. Throws Error for an unmapped drive,
// a missing folder, a forbidden character or a component that matches several entries.
std::string host_path(std::string_view name);

// The name's drive and folders, with the closing separator; empty for a bare name.
std::string_view folder_of(std::string_view name);

// The default drive: 0 is A, 1 is B and so on.
int current_drive();

// Such as "\PATTERNS\COATS", upper-cased and cut to 126 characters. Drive 0 is the default drive,
// 1 is A and so on.
std::string current_directory(int drive);

}  // namespace dos
