/*
 * Checks that a run never loses the user's drawing, whichever file operation fails, and that it
 * cuts off only an old appendix. The tests hook into files.allow, which is asked before each
 * operation and can refuse it, and then compare the piece, the register, the batch and the
 * temporary files with what the exit code promises. Later tests cover locking, links and the
 * folder in which the temporary files are made.
 */
#include <fcntl.h>
#include <sys/file.h>

#include "piece_printing/match_lines.h"
#include "platform/dos/host.h"
#include "tests/piece_printing/plotprep_run.h"

namespace test {
namespace {

const std::string kSetup(plotprep::vertical_setup_text);

struct PieceSafety : PlotprepRun {
  // Searching backwards finds the last setup text. It must start exactly where the design ends, so
  // a second appendix behind the first would fail here.
  void expect_one_appendix_after(const std::string& design, const fs::path& path = "front.plt") {
    const std::string bytes = read_file(path);
    EXPECT_EQ(bytes.rfind(kSetup), design.size());
    EXPECT_TRUE(bytes.starts_with(design));
    EXPECT_TRUE(bytes.ends_with(" in.\x03SI;"));
  }

  // Fails one file operation of a run. Returns that operation, or nothing when there are fewer.
  std::string check_failure_of(int operation, const std::string& before) {
    // Every call starts from the same three files, so the number of an operation means the same
    // step from one call to the next.
    write_file("front.plt", before);
    write_file("registry.dbf", empty_register());
    write_file("printp.bat", "");
    std::string failed;
    // The counter passes zero once and then goes negative, so exactly one operation is refused and
    // any clean-up after it may proceed. The hook refers to locals of this function and has to be
    // replaced before a run made after it returns.
    files.allow = [&](const std::string& step) {
      EXPECT_TRUE(read_file("front.plt").starts_with(front)) << "a stop at " << step << " loses it";
      if (operation-- != 0) return true;
      failed = step;
      return false;
    };
    const int code = run();
    SCOPED_TRACE(failed + " gave exit code " + std::to_string(code));

    // Failing to remove VM2TMPY.PLT is the one failure that may still end in success, as the piece
    // is complete by then.
    EXPECT_TRUE(code != 0 || failed.empty() || failed == "remove VM2TMPY.PLT");
    // The register gains a record exactly when the run succeeds.
    EXPECT_EQ(read_file("registry.dbf") != empty_register(), code == 0);
    const std::string batch = read_file("printp.bat");
    // A batch is either empty or complete to its last line; a part of one could print wrongly.
    EXPECT_TRUE(batch.empty() || batch.ends_with("ECHO ON\r\n"));
    // Code 4 is a register failure and comes after the piece has been replaced, as does a failed
    // view. On other failures the piece must still have its old bytes.
    if (code == 0 || code == 4 || failed == "view FRONT.PLT") {
      expect_one_appendix_after(front);
      EXPECT_NE(batch, "");
    } else {
      EXPECT_EQ(read_file("front.plt"), before);
    }
    EXPECT_FALSE(fs::exists("VM2TMPX.PLT"));
    return failed;
  }
};

TEST_F(PieceSafety, SurvivesTheFailureOfAnyFileOperation) {
  const std::string printed = front + kSetup + "an old appendix;SI;";
  std::set<std::string> failed;
  // Covers a new piece, then one with an old appendix, with and without hard links, since the
  // steps taken differ.
  for (const auto& [before, links] : {std::pair(front, true), {printed, true}, {printed, false}}) {
    files.has_links = links;
    // Goes on until no operation is left to fail and the returned name is empty. emplace yields
    // the stored element even for a duplicate, so a name met before does not end the loop.
    for (int operation = 0; !failed.emplace(check_failure_of(operation, before)).first->empty();) {
      ++operation;
    }
  }
  // Guards against a loop that ends early and so tests nothing: these steps must really have been
  // reached.
  EXPECT_THAT(failed,
              testing::IsSupersetOf({"write printp.bat", "close printp.bat", "write FRONT.PLT",
                                     "close FRONT.PLT", "sync VM2TMPX.PLT", "rename VM2TMPX.PLT",
                                     "link VM2TMPY.PLT", "write VM2TMPY.PLT", "write registry.dbf",
                                     "close registry.dbf"}));
}

TEST_F(PieceSafety, ASecondRunReplacesTheAppendixAndKeepsThePermissions) {
  fs::permissions("front.plt", fs::perms(0660));
  ASSERT_EQ(run(), 0);
  write_file("VM2TMPX.PLT", "left by a killed run");
  // As a hard link this name shares its bytes with front.plt, so writing into it instead of
  // removing it first would damage the piece.
  fs::create_hard_link("front.plt", "VM2TMPY.PLT");
  ASSERT_EQ(run(), 0);
  expect_one_appendix_after(front);
  EXPECT_EQ(fs::status("front.plt").permissions(), fs::perms(0660));
  EXPECT_THAT(names_in("."),
              ElementsAre("ZAREREVA.DBF", "front.plt", "printp.bat", "registry.dbf"));
}

TEST_F(PieceSafety, TheTailDecidesWhatIsKept) {
  const std::string no_eot = front.substr(0, front.size() - 1);
  const std::string early_eots = "\x04;\x04" + front.substr(3);
  // Nine bytes short of 65536. With 8 blanks the \x04 is the last byte of the first 64 KiB, and
  // with 9 it is the first byte after them.
  const std::string long_part = no_eot + std::string(65536 - no_eot.size() - 9, ' ');
  // Only a file ending in SI; is cut: after its \x04, or else before the last setup text.
  // Lower-case si; does not count, nor do \x04 bytes at the very start, and with neither mark
  // nothing is dropped.
  const struct {
    std::string kept, dropped;
  } cases[] = {
      {front + "si;", ""},
      {front, "\x04 and more SI;"},
      {early_eots, "SI;"},
      {long_part + "        \x04", "SI;"},
      {long_part + "         \x04", "SI;"},
      {no_eot + kSetup, kSetup + "SI;"},
      {no_eot, kSetup + std::string(65536 - 9, ' ') + "SI;"},
      {no_eot + "SI;", ""},
  };
  for (const auto& c : cases) {
    write_file("front.plt", c.kept + c.dropped);
    ASSERT_EQ(run(), 0);
    expect_one_appendix_after(c.kept);
  }
}

TEST_F(PieceSafety, AFinishedPieceGetsOnlyItsBatch) {
  // The explicit length keeps the zero byte in the string. Unlike SI; these two endings mark a
  // piece that must not get an appendix or a register record.
  for (const std::string& tail : {std::string("SI "), std::string("SI\0", 3)}) {
    write_file("front.plt", front + tail);
    write_file("printp.bat", "");
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(command_line(), StartsWith("TRX "));
    EXPECT_EQ(read_file("front.plt"), front + tail);
    EXPECT_EQ(read_file("registry.dbf"), empty_register());
  }
}

TEST_F(PieceSafety, EveryFolderThatARunChangesIsLockedThroughout) {
  // flock locks belong to an open file, not to a process, so a second open of the folder conflicts
  // with the lock held by the run even inside this one test program.
  const auto is_locked = [](const char* path) {
    const dos::host::Descriptor held(open(path, O_RDONLY));
    return held.is_open() && flock(held.number(), LOCK_SH | LOCK_NB) != 0;
  };
  write_file("real/a.plt", front + "SI;");
  fs::create_directories("drive/sub");
  fs::create_symlink("../../real/a.plt", "drive/sub/link.plt");
  setenv("VM2_DRIVE_D", "drive", 1);
  files.allow = [&](const std::string& step) {
    // The piece is reached through a link on drive D, so the current folder, the folder of the
    // real file and the root of the drive must all be locked.
    for (const char* path : {".", "real", "drive"}) EXPECT_TRUE(is_locked(path)) << step;
    return true;
  };
  EXPECT_EQ(run("d:sub\\link.plt"), 0);
  EXPECT_FALSE(is_locked("."));
}

TEST_F(PieceSafety, TemporaryFilesStayOnThePiecesFileSystem) {
  struct FilesOnTwoDisks : WatchedFiles {
    // Pretends that only names with a drive letter share a disk with their temporary folder. Those
    // use the drive's root; for the others the temporary file has to sit beside the piece, because
    // a rename cannot cross file systems.
    bool same_file_system(std::string_view a, std::string_view) override { return a[1] == ':'; }
  } disks;
  std::vector<std::string> renamed;
  disks.allow = [&](const std::string& step) {
    if (step.starts_with("rename")) renamed.push_back(step);
    return true;
  };
  write_file("disk/sub/a.plt", front + "SI;");
  fs::create_symlink("disk/sub/a.plt", "link.plt");
  setenv("VM2_DRIVE_D", "disk", 1);
  for (const char* name : {"d:sub\\a.plt", "disk/sub/a.plt", "link.plt"}) {
    EXPECT_EQ(plotprep::prepare_piece_plot(name, disks, machine, console), 0);
  }
  EXPECT_THAT(renamed, ElementsAre("rename D:VM2TMPX.PLT", "rename DISK\\SUB\\VM2TMPX.PLT",
                                   EndsWith("/disk/sub/VM2TMPX.PLT")));
  // The rename replaced the file that the link leads to, not the link itself.
  EXPECT_TRUE(fs::is_symlink("link.plt"));
  EXPECT_THAT(names_in("disk/sub"), ElementsAre("a.plt"));
  expect_one_appendix_after(front, "disk/sub/a.plt");
}

}  // namespace
}  // namespace test
