/*
 * Checks DOS file access against a scratch folder on the host: name lookup, mapped drives, error
 * numbers, replacing and renaming, and the text of the current directory. The fixture supplies the
 * folder and one file layer, and a helper turns an attempt to open a file into a number that a
 * table can compare. Drive letters are mapped through environment variables, which are set before
 * the lookups that need them.
 */
#include "platform/dos/files.h"

#include <sys/stat.h>

#include "platform/dos/names.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

struct Files : InTempFolder {
  dos::Files files;

  // Gives 0 when the file opens. No row of the table below expects 0, so an unwanted success shows
  // up as a mismatch.
  int error_of_opening(std::string_view name) {
    try {
      files.open(name, dos::Access::kReadWrite);
      return 0;
    } catch (const dos::Error& error) {
      return error.number();
    }
  }
};

TEST_F(Files, FindsNamesWithoutRegardToCaseAndOnMappedDrives) {
  write_file("Coats/Long name.plt", "coat");
  setenv("VM2_DRIVE_D", "Coats", 1);
  const std::string absolute = folder / "coats/long NAME.plt";
  for (const std::string& name :
       {std::string("COATS\\LONG NAME.PLT"), std::string("c:coats/../coats/long name.plt"),
        std::string("d:LONG NAME.PLT"), std::string("D:\\long name.plt"), absolute}) {
    EXPECT_EQ(files.read_whole(name), "coat") << name;
    EXPECT_EQ(files.find(name, dos::Search::kNormalFiles)->name, "LONG NAME.PLT");
  }
  EXPECT_FALSE(files.find("coats", dos::Search::kNormalFiles));
  EXPECT_TRUE(files.find("coats", dos::Search::kEveryEntry));
  // The folder does hold a .plt file, so this shows that find takes no wildcards.
  EXPECT_FALSE(files.find("coats\\*.plt", dos::Search::kEveryEntry));
}

TEST_F(Files, ReportsFailuresAsDosErrorNumbers) {
  // Both twin and TWIN exist, so a lookup that ignores case cannot choose and gives 5. The file
  // a?b exists too but gives 2, and outer lies above the folder mapped to D, so D:..\outer gives
  // 3.
  for (const char* name : {"twin", "TWIN", "locked", "a?b", "sub/inner", "outer"})
    write_file(name, "");
  make_read_only("locked");
  mkfifo("pipe", 0600);
  setenv("VM2_DRIVE_D", "sub", 1);
  const struct {
    const char* name;
    int error;
  } cases[] = {{"missing", 2}, {"a?b", 2}, {"nowhere\\x", 3}, {"D:..\\outer", 3}, {"twin", 5},
               {"locked", 5},  {"sub", 5}, {"pipe", 5},       {"Q:x", 15},        {" :x", 15}};
  for (const auto& c : cases) EXPECT_EQ(error_of_opening(c.name), c.error) << c.name;
  EXPECT_THROW(files.create("locked"), dos::Error);
  EXPECT_THROW(files.remove("locked"), dos::Error);
}

TEST_F(Files, AnExistingFileKeepsItsSpellingWhenReplaced) {
  write_file("front.plt", "old");
  write_file("printP.bat", "old");
  // Creating over an existing file empties it but keeps the spelling printP.bat; the rename below
  // likewise keeps front.plt and replaces its content.
  files.create("PRINTP.BAT");
  files.create("New.TMP")->write(0, "new");
  files.rename("NEW.tmp", "FRONT.PLT");
  EXPECT_THAT(names_in("."), ElementsAre("front.plt", "printP.bat"));
  EXPECT_EQ(read_file("front.plt"), "new");
  EXPECT_EQ(read_file("printP.bat"), "");
}

TEST_F(Files, ReportsADeepCurrentDirectoryCutToFit) {
  const fs::path deep = "sub\x03/" + std::string(200, 'x');
  fs::create_directories(deep);
  fs::current_path(deep);
  const std::string directory = dos::current_directory(0);
  EXPECT_EQ(directory.size(), 126u);
  // The control character \x03 in the folder's name comes out as a question mark.
  EXPECT_THAT(directory, HasSubstr("\\SUB?\\XXX"));
}

}  // namespace
}  // namespace test
