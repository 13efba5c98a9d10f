// A small file system mounted on a scratch folder, so that a run there
// meets a really full disk.
#ifndef RECXLATE_TESTS_HARDENING_SMALL_DISK_H_
#define RECXLATE_TESTS_HARDENING_SMALL_DISK_H_

#include <string>

#include <sys/mount.h>

// 64 KiB unless told; only root may mount, elsewhere tests skip.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& dir, int size_kb = 64) : dir_(dir) {
    std::string options = "size=" + std::to_string(size_kb) + "k";
    mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string dir_;
  bool mounted_;
};

#endif  // RECXLATE_TESTS_HARDENING_SMALL_DISK_H_
