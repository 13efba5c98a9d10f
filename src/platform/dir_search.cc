// Directory search over opendir/readdir and stat.
#include "platform/dir_search.h"

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Takes a snapshot of the current directory and hands it out one entry per call. FindFirstEntry
// reads and sorts the names, describes each one, and delivers the first through FindNextEntry,
// which only moves a cursor on. Both work on one static search, so a new FindFirstEntry discards
// the search under way, and files created after it do not show up.
struct Search {
  std::vector<DirEntry> entries;
  size_t next = 0;
};

Search& CurrentSearch() {
  static Search search;
  return search;
}

DirEntry DescribeEntry(const std::string& name) {
  DirEntry entry;
  entry.name = name;
  struct stat st;
  // A dangling symbolic link is still listed, with what lstat knows of it.
  if (::stat(name.c_str(), &st) != 0 && ::lstat(name.c_str(), &st) != 0) {
    // A name that vanished since it was listed keeps size, time and date 0.
    entry.attributes = kAttrArchive;
    return entry;
  }
  bool is_directory = S_ISDIR(st.st_mode);
  if (is_directory) {
    entry.attributes |= kAttrDirectory;
  } else {
    entry.attributes |= kAttrArchive;
    entry.size = static_cast<int64_t>(st.st_size);
  }
  // Goes by the owner's write bit alone, whoever runs the program.
  if ((st.st_mode & S_IWUSR) == 0) entry.attributes |= kAttrReadOnly;
  if (name[0] == '.' && name != "." && name != "..") entry.attributes |= kAttrHidden;
  PackDosTimeAndDate(st.st_mtime, entry.time, entry.date);
  return entry;
}

}  // namespace

void PackDosTimeAndDate(std::time_t when, uint16_t& time, uint16_t& date) {
  struct tm local;
  if (::localtime_r(&when, &local) == nullptr) {
    time = 0;
    date = (1 << 5) | 1;  // 01/01/1980
    return;
  }
  int year = std::clamp(local.tm_year + 1900, 1980, 2107);
  // 13:45:30 gives 13 << 11 | 45 << 5 | 15 = 0x6DAF; an odd second is rounded down.
  time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                               (local.tm_sec / 2));
  date = static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) |
                               local.tm_mday);
}

bool FindFirstEntry(const char* /*pattern*/, unsigned /*mask*/, DirEntry& entry) {
  Search& search = CurrentSearch();
  // Emptied before the open, so after a failed one FindNextEntry finds nothing left over.
  search.entries.clear();
  search.next = 0;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return false;
  std::vector<std::string> names;
  while (struct dirent* d = ::readdir(dir)) {
    std::string name = d->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const char* dot : {".", ".."}) {
    DirEntry e = DescribeEntry(dot);
    // Replaces the whole attribute byte, so a write-protected directory does not show as read-only
    // here.
    e.attributes = kAttrDirectory;
    e.size = 0;
    search.entries.push_back(std::move(e));
  }
  for (const std::string& name : names) search.entries.push_back(DescribeEntry(name));
  return FindNextEntry(entry);
}

bool FindNextEntry(DirEntry& entry) {
  Search& search = CurrentSearch();
  if (search.next >= search.entries.size()) return false;
  entry = search.entries[search.next++];
  return true;
}
