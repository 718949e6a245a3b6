// Replacing files whole: the old file survives a write that fails, and nothing half-written is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/RecordFile.h"
#include "engine/DurableFile.h"
#include "support/FileSizeLimit.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

// Checks both cases of a replacement: over an existing file and where there was none. The new text
// is shorter than the old, so bytes left over from the old file would show in the comparison.
TEST(DurableFile, ReplacesTheFileWhole) {
  TTempFolder folder;
  folder.WriteFile("a.txt", "old contents, longer than the new");
  EXPECT_TRUE(ReplaceFileDurably(folder.Path() + "a.txt", "new"));
  EXPECT_EQ(folder.ReadFile("a.txt"), "new");
  EXPECT_TRUE(ReplaceFileDurably(folder.Path() + "b.txt", std::string(70000, 'x'))) << "a new file";
  EXPECT_EQ(folder.ReadFile("b.txt").size(), 70000u);
  // A name with .new added must not remain beside the target once the call has succeeded.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "a.txt.new"));
}

// The size limit plays the part of a full disk. The old file, at 8140 bytes, fits under the 8192
// allowed, while each of the three writes is larger (8200, 9000 and 9000), so they all have to
// fail.
TEST(DurableFile, AFullDiskKeepsTheOldFileAndLeavesNoHalfWrittenOne) {
#ifdef _WIN32
  GTEST_SKIP() << KESH_NO_FILE_SIZE_LIMIT;
#else
  TTempFolder folder;
  const std::string old(8140, 'o');
  folder.WriteFile("log.txt", old);
  {
    kesh_test::TFileSizeLimit full(8192);
    EXPECT_FALSE(ReplaceFileDurably(folder.Path() + "log.txt", std::string(8200, 'n')));
    EXPECT_FALSE(ReplaceFileDurably(folder.Path() + "none.txt", std::string(9000, 'n')));
    // WriteRecord reports the failure by throwing instead of returning false, and must spare
    // log.txt all the same.
    EXPECT_THROW(WriteRecord(folder.Path() + "log.txt", std::vector<std::uint8_t>(9000, 1), "high-score file"),
                 std::runtime_error);
  }
  EXPECT_EQ(folder.ReadFile("log.txt"), old);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "none.txt")) << "no empty file where there was none";
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "log.txt.new"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "none.txt.new"));
#endif
}

// A missing folder is reported by the return value, not by an exception.
TEST(DurableFile, AFolderThatDoesNotExistFails) {
  EXPECT_FALSE(ReplaceFileDurably("/nonexistent-folder-for-keshvale/x.txt", "x"));
}
