#include "run/input_name.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/dir_search.h"
#include "platform/dos_file.h"
#include "platform/message_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The name with its blanks dropped and its letters in capitals: two names
// that agree here differ only in what a user easily mistypes or overlooks.
std::string Loose(std::string_view name) {
  std::string loose;
  for (char c : name) {
    if (IsBlank(c)) continue;
    loose += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return loose;
}

// The hints for a name that the folder does not hold as typed; none when it
// does (the file is there and the reason says what is wrong with it) or when
// the name leads into another folder, which is not searched.
std::vector<std::string> Hints(const std::string& name) {
  std::vector<std::string> hints;
  if (name.find('/') != std::string::npos) return hints;
  const std::string wanted = Loose(name);
  std::string meant;
  DirEntry entry;
  for (bool more = FindFirstEntry("*.*", 0xFFFF, entry); more; more = FindNextEntry(entry)) {
    if (entry.name == name) return hints;
    bool is_file = (entry.attributes & kAttrDirectory) == 0;
    if (meant.empty() && is_file && Loose(entry.name) == wanted) meant = entry.name;
  }
  if (IsBlank(name.front())) hints.push_back("the name begins with a blank");
  if (IsBlank(name.back())) hints.push_back("the name ends with a blank");
  std::string_view inner(name);
  inner.remove_prefix(std::min(inner.find_first_not_of(" \t"), inner.size()));
  inner.remove_suffix(inner.size() - (inner.find_last_not_of(" \t") + 1));
  bool meant_has_blank = meant.find_first_of(" \t") != std::string::npos;
  if (!meant.empty() && !meant_has_blank && inner.find_first_of(" \t") != std::string::npos) {
    hints.push_back("the name holds a blank");
  }
  if (!meant.empty()) hints.push_back("did you mean " + ShownName(meant) + "?");
  return hints;
}

}  // namespace

std::string NoInputFileReason(const std::string& name, bool typed) {
  if (!typed) return "standard input ended before a file name came";
  if (name.empty()) return "no file name was typed";
  std::string reason = LastOpenFailure();
  std::vector<std::string> hints = Hints(name);
  for (size_t i = 0; i < hints.size(); ++i) reason += (i == 0 ? " (" : "; ") + hints[i];
  if (!hints.empty()) reason += ")";
  return reason;
}
