// The DOS text rules written out the slow, obvious way: the yardstick that the
// fuzzers and the hardening tests hold the program's reads and writes to.
#ifndef RECXLATE_FUZZ_CHECKS_DOS_TEXT_H_
#define RECXLATE_FUZZ_CHECKS_DOS_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace hardening {

// What reading `bytes` in DOS text mode yields as a whole: the bytes before
// the first Ctrl-Z, with every carriage return that stands right before a
// line feed dropped.
inline std::string DosDecode(std::string_view bytes) {
  if (size_t z = bytes.find('\x1a'); z != std::string_view::npos) bytes = bytes.substr(0, z);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// What writing `text` in DOS text mode puts on disk: every line feed becomes
// carriage return and line feed.
inline std::string DosEncode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// Cuts decoded text into the pieces that successive line reads deliver: at
// most `limit` characters each, ending right after a line feed that comes
// within them.
class PieceReader {
 public:
  explicit PieceReader(std::string_view text, size_t limit = 79) : text_(text), limit_(limit) {}

  bool Next(std::string& piece) {
    if (at_ == text_.size()) return false;
    std::string_view rest = text_.substr(at_, limit_);
    if (size_t newline = rest.find('\n'); newline != std::string_view::npos) {
      rest = rest.substr(0, newline + 1);
    }
    piece.assign(rest);
    at_ += rest.size();
    return true;
  }

 private:
  std::string_view text_;
  size_t limit_;
  size_t at_ = 0;
};

// The text with every byte outside printable ASCII written as \xNN, for
// messages about lines that may hold anything.
inline std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    }
  }
  return shown;
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_DOS_TEXT_H_
