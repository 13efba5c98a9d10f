/*
 * Builds pieces of message text as plain strings and keeps no state between calls. Quoted walks
 * its input one character at a time, asking PrintableSequence whether the bytes ahead may be shown
 * as they are, and escapes a single byte when the answer is 0. ShownName compares the result of
 * Quoted with the name itself to decide whether the quotes can go.
 */
#include "platform/message_text.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

constexpr size_t kShownBytes = 200;

// The length of the UTF-8 sequence that starts `text`, 0 when it is none or
// is a control character: such bytes are written out rather than sent to a
// terminal, where they could move the cursor or hide what follows.
size_t PrintableSequence(std::string_view text) {
  // The text must not be empty; Quoted calls this only while bytes remain.
  unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead >= ' ' && lead < 0x7F ? 1 : 0;
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  unsigned char second = static_cast<unsigned char>(text[1]);
  // The second byte settles these: E0 80 80 is overlong, ED A0 80 is the surrogate U+D800, and F4
  // 90 80 80 lies past U+10FFFF.
  bool overlong_or_surrogate = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                               (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
  bool c1_control = lead == 0xC2 && second < 0xA0;
  return overlong_or_surrogate || c1_control ? 0 : length;
}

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
  // The limit counts input bytes and is checked between characters, so a four-byte one starting at
  // offset 199 is still shown whole.
  while (taken < text.size() && taken < kShownBytes) {
    std::string_view rest = text.substr(taken);
    size_t length = PrintableSequence(rest);
    if (length == 0) {
      unsigned char c = static_cast<unsigned char>(rest[0]);
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0x0F];
      // Only the bad byte is passed over: C3 41 gives \xC3, then A.
      length = 1;
    } else {
      if (rest[0] == '"' || rest[0] == '\\') shown += '\\';
      shown.append(rest.substr(0, length));
    }
    taken += length;
  }
  if (taken < text.size()) shown += "...";
  shown += '"';
  return shown;
}

std::string ShownName(std::string_view name) {
  std::string quoted = Quoted(name);
  // Size alone is not enough: a 203-byte name cut to 200 plus "..." has the same length.
  bool plain = !name.empty() && name.front() != ' ' && name.back() != ' ' &&
               quoted.size() == name.size() + 2 && quoted.compare(1, name.size(), name) == 0;
  return plain ? std::string(name) : quoted;
}
