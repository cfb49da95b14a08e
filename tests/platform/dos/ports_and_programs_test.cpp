/*
 * Checks the links to the outside: jobs sent to printer ports, the count of ports, and child
 * programs. A port leads to a path taken from an environment variable, or for LPT1 here to the
 * spool folder, and a failed job must surface as an error. Child programs are tried with a small
 * script that writes down the arguments it received.
 */
#include <sys/stat.h>

#include "platform/dos/error.h"
#include "platform/dos/machine.h"
#include "platform/dos/ports.h"
#include "platform/dos/process.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

using Ports = InTempFolder;
using Programs = InTempFolder;

TEST_F(Ports, AFolderGetsANewNumberedFileForEachJob) {
  dos::send_to_port("LPT1", "txt", "one");
  // The next number is one above the highest present, whatever the extension: after 0001 and 0007
  // comes 0008, and the gap is not filled.
  write_file("spool/lpt1-0007.pdf", "kept");
  EXPECT_EQ(dos::send_to_port("lpt1", "pdf", "two"), folder / "spool/lpt1-0008.pdf");
  EXPECT_THAT(names_in("spool"), ElementsAre("lpt1-0001.txt", "lpt1-0007.pdf", "lpt1-0008.pdf"));
  EXPECT_EQ(read_file("spool/lpt1-0008.pdf"), "two");
}

TEST_F(Ports, AnythingElseIsWrittenToOrFails) {
  write_file("device", "");
  setenv("VM2_COM2", "device", 1);
  dos::send_to_port("COM2", "pdf", "job");
  EXPECT_EQ(read_file("device"), "job");

  EXPECT_THROW(dos::send_to_port("LPT2", "pdf", "job"), dos::Error);
  write_file("spool", "no folder");
  EXPECT_THROW(dos::send_to_port("LPT1", "pdf", "job"), dos::Error);
  make_read_only("device");
  mkfifo("unread pipe", 0600);
  // In turn a device that opens but cannot be written, a read-only file, a path that does not
  // exist, and a pipe without a reader, on which an ordinary open for writing would block.
  for (const char* path : {"/dev/full", "device", "unplugged", "unread pipe"}) {
    setenv("VM2_LPT2", path, 1);
    EXPECT_THROW(dos::send_to_port("LPT2", "pdf", "job"), dos::Error) << path;
  }
  // The missing path must not have been created as a file by the attempt.
  EXPECT_THAT(names_in("."), ElementsAre("device", "spool", "unread pipe"));
}

TEST_F(Ports, AreCountedUpToTheHighestOneSet) {
  EXPECT_EQ(dos::Machine().equipment_word(), 0x4000);
  setenv("VM2_LPT2", "x", 1);
  setenv("VM2_COM3", "x", 1);
  // The top two bits count parallel ports and bits 9 to 11 serial ones: 2 * 0x4000 + 3 * 0x200 =
  // 0x8600. COM3 alone is set, yet three are counted.
  EXPECT_EQ(dos::Machine().equipment_word(), 0x8600);
}

TEST_F(Programs, GetTheirTailWordByWordAndNoShell) {
  write_file("show", "#!/bin/sh\nprintf '[%s]' \"$@\" > arguments\nexit 7\n");
  EXPECT_THROW(dos::Machine().run("show", ""), dos::Error);  // not executable
  fs::permissions("show", fs::perms::owner_all);
  EXPECT_EQ(dos::Machine().run("SHOW.EXE", " two  blanks $HOME >x "), 7);
  // One blank separates two words and a further one stays with the word before it, hence "two "
  // with its blank. $HOME and >x arrive as typed because no shell reads them.
  EXPECT_EQ(read_file("arguments"), "[two ][blanks][$HOME][>x]");
  EXPECT_EQ(dos::command_tail(std::vector<std::string>{"two ", "blanks"}), "two  blanks");
  EXPECT_THROW(dos::Machine().run("true", ""), dos::Error);  // there is no search path
}

}  // namespace
}  // namespace test
