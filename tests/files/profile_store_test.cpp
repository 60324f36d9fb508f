/*
 * Exercises the settings store against real files: the tests write raw text or go through the
 * store, then compare what the store reads back or the bytes on disk. A read that finds no usable
 * file gives the caller's default, and a failed write says so in its result and leaves what was
 * there. The fixture gives each test its own folder, so tests can change permissions and count
 * files freely.
 */
#include "files/profile_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using files::ProfileStore;
namespace fs = std::filesystem;

namespace {

class ProfileStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process number and test name keep parallel runs apart, and removing the folder first clears
    // what an aborted run left.
    dir_ = fs::temp_directory_path() / ("quorvel-profile-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "quorvel.key").string();
  }
  void TearDown() override {
    // One test takes away write permission, and without it the folder's files could not be
    // deleted.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path dir_;
  std::string path_;
};

}  // namespace

TEST_F(ProfileStoreTest, MissingFileReadsAsDefaults) {
  ProfileStore store(path_);
  EXPECT_EQ(store.ReadString("Setup", "TipOnStart", "TRUE"), "TRUE");
  EXPECT_EQ(store.ReadInt("Setup", "CritType", 1), 1);
}

TEST_F(ProfileStoreTest, LookupIsCaseInsensitiveAndValueIsAfterFirstEquals) {
  // "MainTop = 60" gives the key MainTop without its space, but the value " 60" with it; ReadInt
  // skips that space. In the web link the second equals sign belongs to the value.
  Write("; comment\n[Setup]\nCalendarFloat=FALSE\nWebLinkURL1=http://x/?a=b\n\n[Windows]\nMainTop = 60\n");
  ProfileStore store(path_);
  EXPECT_EQ(store.ReadString("setup", "calendarfloat"), "FALSE");
  EXPECT_EQ(store.ReadString("SETUP", "WebLinkURL1"), "http://x/?a=b");
  EXPECT_EQ(store.ReadString("Windows", "MAINTOP"), " 60");
  EXPECT_EQ(store.ReadInt("Windows", "MainTop"), 60);
  EXPECT_EQ(store.ReadString("Windows", "CalendarFloat", "none"), "none");  // keys belong to their section
}

TEST_F(ProfileStoreTest, NumbersReadAsDecimalWithZeroForNonNumbers) {
  // The default 7 only stands in for a missing key. A key that is there but empty or not numeric
  // gives 0, and "12px" gives its leading 12.
  Write("[W]\na=-42\nb=abc\nc=12px\nd=\n");
  ProfileStore store(path_);
  EXPECT_EQ(store.ReadInt("W", "a", 7), -42);
  EXPECT_EQ(store.ReadInt("W", "b", 7), 0);
  EXPECT_EQ(store.ReadInt("W", "c", 7), 12);
  EXPECT_EQ(store.ReadInt("W", "d", 7), 0);
  EXPECT_EQ(store.ReadInt("W", "missing", 7), 7);
}

TEST_F(ProfileStoreTest, WriteReplacesInPlaceAppendsAndKeepsOtherLines) {
  Write("; keep me\r\n[Setup]\r\nTipOnStart=TRUE\r\nLastTip=3\r\n\r\n[Months]\r\n0=Jan\r\n");
  ProfileStore store(path_);
  // The key is matched in any case but written in the caller's spelling, so TipOnStart becomes
  // tiponstart. The new key "welcomed" goes after LastTip, before the blank line that ends the
  // section, and the new Colours section goes to the end; both take over the file's "\r\n".
  ASSERT_TRUE(store.WriteString("SETUP", "tiponstart", "FALSE"));
  ASSERT_TRUE(store.WriteString("Setup", "welcomed", "Version 2.0e"));
  ASSERT_TRUE(store.WriteInt("Colours", "Float Bar", 65280));
  EXPECT_EQ(Contents(),
            "; keep me\r\n[Setup]\r\ntiponstart=FALSE\r\nLastTip=3\r\nwelcomed=Version 2.0e\r\n\r\n"
            "[Months]\r\n0=Jan\r\n[Colours]\r\nFloat Bar=65280\r\n");
  EXPECT_EQ(store.ReadString("Setup", "TipOnStart"), "FALSE");
  EXPECT_EQ(store.ReadInt("Colours", "float bar"), 65280);
}

TEST_F(ProfileStoreTest, ValuesCannotAddLinesOfTheirOwn) {
  ProfileStore store(path_);
  // A time stamp ends with a line end; a hostile text tries to start a section.
  ASSERT_TRUE(store.WriteString("TestLog", "InitialisedGrids", "Pulse 3, Tue Dec 15 08:21:59 2026\n"));
  // Line ends inside the text become spaces, so it all stays on one line of Setup; written raw, it
  // would open a Colours section with Float Bar 0. The trailing line end in the time stamp is
  // dropped.
  ASSERT_TRUE(store.WriteString("Setup", "WebLinkText1", "a\n[Colours]\nFloat Bar=0"));
  EXPECT_EQ(store.ReadString("TestLog", "InitialisedGrids"), "Pulse 3, Tue Dec 15 08:21:59 2026");
  EXPECT_EQ(store.ReadString("Setup", "WebLinkText1"), "a [Colours] Float Bar=0");
  EXPECT_EQ(store.ReadString("Colours", "Float Bar", "none"), "none");
}

TEST_F(ProfileStoreTest, WriteCreatesTheFile) {
  ProfileStore store(path_);
  ASSERT_TRUE(store.WriteString("Setup", "AccessTest", "TRUE"));
  EXPECT_EQ(Contents(), "[Setup]\nAccessTest=TRUE\n");
}

TEST_F(ProfileStoreTest, FailedWriteIsReportedAndLeavesTheFile) {
  if (::geteuid() == 0) {
    // root ignores directory permissions; use a folder that does not exist instead.
    ProfileStore store((dir_ / "missing" / "quorvel.key").string());
    EXPECT_FALSE(store.WriteString("Setup", "AccessTest", "TRUE"));
    return;
  }
  Write("[Setup]\nA=1\n");
  // The file itself stays writable, so writing in place would succeed; the refusal comes from
  // replacing it through a folder that takes no new entries.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  ProfileStore store(path_);
  EXPECT_FALSE(store.WriteString("Setup", "A", "2"));
  EXPECT_EQ(store.ReadString("Setup", "A"), "1");
}

TEST_F(ProfileStoreTest, WriteIsAtomicLeavingNoTemporaryFiles) {
  ProfileStore store(path_);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(store.WriteInt("Windows", "MainTop", i));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(store.ReadInt("Windows", "MainTop"), 19);
}

TEST_F(ProfileStoreTest, WriteThroughASymbolicLinkKeepsTheLinkAndTheMode) {
  const fs::path real = dir_ / "real.key";
  std::ofstream(real, std::ios::binary) << "[Setup]\nA=1\n";
  // Owner-only access differs from the usual mode of a new file, so a replacement that did not
  // carry the mode over would show. Renaming onto the link's own path would replace the link, so
  // the write has to reach the file behind it.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, path_);
  ProfileStore store(path_);
  ASSERT_TRUE(store.WriteString("Setup", "A", "2"));
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(store.ReadString("Setup", "A"), "2");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileStoreTest, SomethingOtherThanAFileReadsAsDefaultsAndRefusesWrites) {
  // A pipe would block a plain read for ever; a folder cannot hold settings.
  const fs::path pipe = dir_ / "pipe.key";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = dir_ / "folder.key";
  fs::create_directories(folder);
  for (const fs::path& path : {pipe, folder}) {
    SCOPED_TRACE(path.string());
    ProfileStore store(path.string());
    EXPECT_EQ(store.ReadString("Setup", "A", "none"), "none");
    EXPECT_FALSE(store.WriteString("Setup", "A", "1"));
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(ProfileStoreTest, AHugeFileIsNotReadAndNotRewritten) {
  // Sparse, so the test costs no disk: a lock file beside a plan in a shared folder may be
  // anything, and reading it whole would take the memory of its size.
  Write("[Setup]\nA=1\n");
  fs::resize_file(path_, std::uintmax_t{2} << 30);
  ProfileStore store(path_);
  EXPECT_EQ(store.ReadString("Setup", "A", "none"), "none");
  EXPECT_FALSE(store.WriteString("Setup", "A", "2"));
  EXPECT_EQ(fs::file_size(path_), std::uintmax_t{2} << 30);
}
