// A line of a recipe file: the text of one read (at most 79 characters, with
// its line end when that fits) held with its length, so that any byte,
// NUL included, is carried as data.
#ifndef RECXLATE_PLATFORM_LINE_H_
#define RECXLATE_PLATFORM_LINE_H_

#include <cstddef>
#include <cstring>
#include <string_view>

struct Line {
  // The most characters one read delivers.
  static constexpr size_t kReadLimit = 79;
  // Room for a read and for the 80 characters an ingredient rewrite may return.
  static constexpr size_t kCapacity = 128;

  char text[kCapacity];
  size_t length = 0;

  std::string_view view() const { return std::string_view(text, length); }
  bool empty() const { return length == 0; }
  void Clear() { length = 0; }

  // Replaces the text; a longer text keeps its first kCapacity characters.
  void Assign(std::string_view s) {
    length = s.size() < kCapacity ? s.size() : kCapacity;
    std::memcpy(text, s.data(), length);
  }
};

#endif  // RECXLATE_PLATFORM_LINE_H_
