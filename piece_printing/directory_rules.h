// Dates, times and directory facts as plotprep words them.
#pragma once

#include <string>

#include "platform/dos/files.h"

namespace plotprep {

// mm/dd/yy, with blanks for the digits when the date is not valid.
std::string date_to_text(dos::Date date);
// hh:mm:ss
std::string time_to_text(dos::Time time);

// Both see normal files only: no folder, and no name with a wildcard.
std::optional<dos::DirectoryEntry> find_file(dos::Files& files, std::string_view name);
bool file_exists(dos::Files& files, std::string_view name);

// Such as "C:\PATTERNS", at most 128 characters.
std::string current_directory_text();

}  // namespace plotprep
