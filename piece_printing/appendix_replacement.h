// Replacing the appendix of an earlier run. The piece is never at risk: the new file is finished
// under another name, and takes the plot file's place in one step.
#pragma once

#include <string>

#include "platform/dos/files.h"

namespace plotprep {

struct TemporaryNames {
  std::string copy;    // VM2TMPX.PLT: the new plot file while it is being written
  std::string backup;  // VM2TMPY.PLT: the former one, until the run ends
};

// In the current directory of the plot file's drive, or beside the plot file where that directory
// lies on another file system.
TemporaryNames choose_temporary_names(dos::Files& files, const std::string& plot_name,
                                      const std::string& drive_prefix);

// Gives the open plot file `new_appendix` in the place of its old one, and closes it. A failure
// leaves it as it was, and no temporary file.
void remove_old_appendix(dos::Files& files, const std::string& plot_name, dos::File& plot,
                         const TemporaryNames& temporary, std::string_view new_appendix);

// For a file that no longer matters: a failure is not reported.
void delete_quietly(dos::Files& files, std::string_view name);

}  // namespace plotprep
