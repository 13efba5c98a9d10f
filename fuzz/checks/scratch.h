// A private temporary directory for the checks, made on first use and removed
// with its files when the process ends.
#ifndef RECXLATE_FUZZ_CHECKS_SCRATCH_H_
#define RECXLATE_FUZZ_CHECKS_SCRATCH_H_

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace hardening {

// Hands out paths inside one directory per process and moves whole files in and out as raw bytes;
// the first ScratchFile call creates the directory through Dir.
class CheckScratch {
 public:
  static const std::string& Dir() {
    static CheckScratch scratch;
    return scratch.path_;
  }

 private:
  CheckScratch() {
    path_ = (std::filesystem::temp_directory_path() / "recxlate-check-XXXXXX").string();
    // mkdtemp overwrites the six X's inside path_ itself, so path_ then holds the real name.
    if (::mkdtemp(path_.data()) == nullptr) std::abort();
  }
  ~CheckScratch() {
    // With an error code, remove_all does not throw on a failed removal; an exception leaving a
    // destructor would terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path_;
};

inline std::string ScratchFile(std::string_view name) {
  return CheckScratch::Dir() + "/" + std::string(name);
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_SCRATCH_H_
