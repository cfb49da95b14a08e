/*
 * Replaces the end of a plot file by building a complete new file under a temporary name and
 * renaming it over the old one. The design part is copied first, and its length is the offset at
 * which the new appendix is written. The old content is kept under the backup name before the
 * rename, which comes last, so that every earlier failure leaves the plot name with its old
 * content.
 */
#include "piece_printing/appendix_replacement.h"

#include <algorithm>

#include "piece_printing/match_lines.h"
#include "piece_printing/plot_file.h"

namespace plotprep {
namespace {

constexpr char kCopyName[] = "VM2TMPX.PLT", kBackupName[] = "VM2TMPY.PLT";
constexpr int64_t kChunkSize = 64 * 1024;

// An EOT as the file's first byte ends nothing, and neither does any in the first 128 bytes then.
size_t find_closing_eot(std::string_view chunk, int64_t chunk_offset) {
  constexpr size_t kBlockSize = 128;
  // The offset is tested because only the first chunk holds the file's first byte; an EOT that
  // opens a later chunk does count. In a chunk of less than 128 bytes, a search from there simply
  // finds nothing.
  return chunk.find(EOT, chunk_offset == 0 && chunk.starts_with(EOT) ? kBlockSize : 0);
}

enum class CopyUpTo { kEnd, kEot };

// Returns the number of bytes copied if it stopped at an EOT, which is copied too.
std::optional<int64_t> copy_file(dos::File& from, dos::File& to, CopyUpTo limit) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunkSize);
  for (int64_t offset = 0;; offset += kChunkSize) {
    const std::string_view chunk(buffer.get(), from.read(offset, {buffer.get(), kChunkSize}));
    const size_t eot = limit == CopyUpTo::kEot ? find_closing_eot(chunk, offset) : chunk.npos;
    to.write(offset, eot == chunk.npos ? chunk : chunk.substr(0, eot + 1));
    // An EOT at index 9 of the first chunk gives 10, the offset just behind it.
    if (eot != chunk.npos) return offset + eot + 1;
    // A short read means the end of the file. A file of exactly 65536 bytes takes a second turn
    // with an empty chunk.
    if (chunk.size() < kChunkSize) return std::nullopt;
  }
}

// Goes back from the end in chunks: 100000 bytes are read from 34464 and then from 0. Each read
// runs on by the length of the text, so that a match lying across two chunks is not missed.
std::optional<int64_t> find_last(dos::File& file, std::string_view text) {
  for (int64_t end = file.size(); end > 0; end -= kChunkSize) {
    const int64_t start = std::max<int64_t>(end - kChunkSize, 0);
    const size_t found = file.read_text(start, end - start + text.size()).rfind(text);
    if (found != std::string::npos) return start + found;
  }
  return std::nullopt;
}

// Returns the length of what was copied.
int64_t copy_design_part(dos::File& plot, dos::File& copy) {
  if (const auto length = copy_file(plot, copy, CopyUpTo::kEot)) return *length;
  // Without a closing EOT the whole file has been copied, so the old appendix is looked for and
  // cut off in the copy. If there is none, nothing is cut.
  const int64_t length = find_last(copy, vertical_setup_text).value_or(copy.size());
  copy.truncate(length);
  return length;
}

void keep_backup(dos::Files& files, const std::string& plot_name, dos::File& plot,
                 const std::string& backup_name) {
  files.remove(backup_name);
  // The contents are copied only where a link cannot be made.
  if (files.link(plot_name, backup_name)) return;
  const std::unique_ptr<dos::File> backup = files.create_like(backup_name, plot_name);
  copy_file(plot, *backup, CopyUpTo::kEnd);
  backup->close();
}

}  // namespace

TemporaryNames choose_temporary_names(dos::Files& files, const std::string& plot_name,
                                      const std::string& drive_prefix) {
  // A rename can replace a file in one step only within one file system.
  if (files.same_file_system(drive_prefix + kCopyName, plot_name)) {
    return {drive_prefix + kCopyName, drive_prefix + kBackupName};
  }
  return {files.beside(plot_name, kCopyName), files.beside(plot_name, kBackupName)};
}

void remove_old_appendix(dos::Files& files, const std::string& plot_name, dos::File& plot,
                         const TemporaryNames& temporary, std::string_view new_appendix) {
  try {
    files.remove(temporary.copy);
    const std::unique_ptr<dos::File> copy = files.create_like(temporary.copy, plot_name);
    copy->write(copy_design_part(plot, *copy), new_appendix);
    // The new bytes must be on the disk before the rename, or a crash could leave the plot name
    // with an incomplete file.
    copy->sync();
    copy->close();
    // The plot file has to be open still, since the backup may be copied from it.
    keep_backup(files, plot_name, plot, temporary.backup);
    plot.close();
    files.rename(temporary.copy, plot_name);
  } catch (const dos::Error&) {
    delete_quietly(files, temporary.copy);
    delete_quietly(files, temporary.backup);
    throw;
  }
}

void delete_quietly(dos::Files& files, std::string_view name) {
  try {
    files.remove(name);
  } catch (const dos::Error&) {
    // The next run tries again.
  }
}

}  // namespace plotprep
