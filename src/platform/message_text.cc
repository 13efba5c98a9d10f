#include "platform/message_text.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

constexpr size_t kShownBytes = 200;

bool IsPlain(unsigned char c) { return c > ' ' && c < 0x7F && c != '"' && c != '\\'; }

}  // namespace

std::string SystemReason(int error) {
  if (error == ENOENT) return "no such file";
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] += 'a' - 'A';
  return reason;
}

std::string KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return SystemReason(EISDIR);
  const char* kind = S_ISCHR(mode)    ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISFIFO(mode) ? "a named pipe"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "something else";
  return std::string("is ") + kind + ", not a regular file";
}

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "\"";
  size_t taken = 0;
  for (; taken < text.size() && taken < kShownBytes; ++taken) {
    unsigned char c = static_cast<unsigned char>(text[taken]);
    if (IsPlain(c) || c == ' ') {
      shown += static_cast<char>(c);
    } else if (c == '"' || c == '\\') {
      shown += '\\';
      shown += static_cast<char>(c);
    } else {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0x0F];
    }
  }
  if (taken < text.size()) shown += "...";
  shown += '"';
  return shown;
}

std::string ShownName(std::string_view name) {
  bool plain = !name.empty() && name.size() <= kShownBytes && name.front() != ' ' &&
               name.back() != ' ';
  for (size_t i = 0; plain && i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    plain = IsPlain(c) || c == ' ';
  }
  return plain ? std::string(name) : Quoted(name);
}
