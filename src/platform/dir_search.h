// The directory search: the entries of the current directory with the
// attribute byte, packed time and date and size that a DOS search reports.
#ifndef RECXLATE_PLATFORM_DIR_SEARCH_H_
#define RECXLATE_PLATFORM_DIR_SEARCH_H_

#include <cstdint>
#include <ctime>
#include <string>

inline constexpr uint8_t kAttrReadOnly = 0x01;
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrLabel = 0x08;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;

struct DirEntry {
  uint8_t attributes = 0;
  uint16_t time = 0;  // bits 15-11 hours, 10-5 minutes, 4-0 seconds / 2
  uint16_t date = 0;  // bits 15-9 years since 1980, 8-5 month, 4-0 day
  int64_t size = 0;
  std::string name;
};

// Starts a search of the current directory and delivers its first entry:
// "." and ".." come first, then every other name sorted by its bytes. The
// pattern and mask are accepted for the caller's sake; every entry matches.
// Returns false, with errno telling why, when the directory cannot be read.
bool FindFirstEntry(const char* pattern, unsigned mask, DirEntry& entry);
// Delivers the next entry of the search; false when there are no more.
bool FindNextEntry(DirEntry& entry);

// Packs a modification time, in local time, into the DOS time and date
// layouts; the year is held to 1980..2107, the range the date can show.
void PackDosTimeAndDate(std::time_t when, uint16_t& time, uint16_t& date);

#endif  // RECXLATE_PLATFORM_DIR_SEARCH_H_
