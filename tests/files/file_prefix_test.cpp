// Reading the front of a file, whatever the file system says its size is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "file_test_support.h"
#include "files/atomic_file.h"

namespace {

TEST(FilePrefixTest, ReadsWhatTheFileHoldsUpToTheLimit) {
  TempFolder folder;
  WriteBytes(folder.File("hundred.bin"), std::string(100, 'x'));
  WriteBytes(folder.File("empty.bin"), "");
  struct Case {
    std::string path;
    size_t maxBytes;
    size_t expectedSize;  // SIZE_MAX: anything from 1 up to the limit
    std::string startsWith;
  };
  const Case cases[] = {
      {folder.File("hundred.bin"), 1000, 100, "xxx"},
      {folder.File("hundred.bin"), 10, 10, "xxx"},
      {folder.File("empty.bin"), 1000, 0, ""},
      // Files under /proc report a size of 0 but hold more.
      {"/proc/self/status", 1 << 20, SIZE_MAX, "Name:"},
      {"/proc/self/status", 7, 7, "Name:"},
      {"/proc/self/maps", 1 << 20, SIZE_MAX, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = "previous";
    ASSERT_TRUE(files::ReadFilePrefix(c.path, c.maxBytes, bytes)) << c.path;
    if (c.expectedSize == SIZE_MAX) {
      EXPECT_GT(bytes.size(), 0u) << c.path;
      EXPECT_LE(bytes.size(), c.maxBytes) << c.path;
    } else {
      EXPECT_EQ(bytes.size(), c.expectedSize) << c.path;
    }
    EXPECT_EQ(bytes.rfind(c.startsWith, 0), 0u) << c.path;
  }

  // A file longer than one read arrives whole and in order, or cut exactly at the limit.
  std::string large;
  for (int i = 0; i < 100'000; ++i) large += static_cast<char>(i % 251);
  WriteBytes(folder.File("large.bin"), large);
  std::string bytes;
  ASSERT_TRUE(files::ReadFilePrefix(folder.File("large.bin"), 1 << 20, bytes));
  EXPECT_EQ(bytes, large);
  ASSERT_TRUE(files::ReadFilePrefix(folder.File("large.bin"), 70'001, bytes));
  EXPECT_EQ(bytes, large.substr(0, 70'001));
}

TEST(FilePrefixTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  ::symlink("pipe", folder.File("link-to-pipe").c_str());
  const std::string cases[] = {folder.File("pipe"), folder.File("link-to-pipe"), "/dev/zero",
                               folder.Path(),       folder.File("missing"),      ""};
  for (const std::string& path : cases) {
    std::string bytes;
    // A pipe nobody writes to would block an ordinary open for ever.
    EXPECT_FALSE(files::ReadFilePrefix(path, 1 << 20, bytes)) << path;
  }
}

}  // namespace
