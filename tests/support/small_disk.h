#pragma once
// Ways for a test to run out of disk space: a small tmpfs mounted over a fresh folder
// (where the test may mount one: as the superuser, with mount rights), or a file size
// limit on this process, which binds every user.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A tmpfs of `kilobytes` over a new folder, unmounted and removed afterwards.
class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-disk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Whole 4 KiB blocks still free.
  long long freeBlocks() const {
    struct statvfs info {};
    if (::statvfs(path_.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize) / 4096;
  }
  // Fills the disk until only `blocks` free blocks are left; `ballast()` holds the rest.
  bool leaveFree(long long blocks) {
    const long long take = freeBlocks() - blocks;
    if (take < 0) return false;
    std::FILE* file = std::fopen(ballast().c_str(), "ab");
    if (file == nullptr) return false;
    const std::string block(4096, 'x');
    bool ok = true;
    for (long long i = 0; i < take && ok; ++i) ok = std::fwrite(block.data(), 1, block.size(), file) == block.size();
    ok = std::fclose(file) == 0 && ok;
    return ok && freeBlocks() == blocks;
  }
  // Frees what leaveFree took.
  void clearBallast() const { std::filesystem::remove(ballast()); }
  std::string ballast() const { return File("ballast.bin"); }

 private:
  std::string path_;
  bool mounted_ = false;
};

// A file size limit of `bytes` on this process and the programs it starts, lifted
// afterwards. A write past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  sighandler_t previous_ = SIG_DFL;
};
