// The directory search: dot entries first, names by their bytes, attributes.
#include "platform/dir_search.h"

#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// Tests a directory search on freshly made files, and the packing of a time into two 16-bit
// fields. This helper gathers the listing, calling for the next entry until none is left; a failed
// first call gives an empty vector.
std::vector<DirEntry> AllEntries() {
  std::vector<DirEntry> entries;
  DirEntry entry;
  if (!FindFirstEntry("*.*", 0xFFFF, entry)) return entries;
  // The first call already filled entry, so it is stored before the next call.
  do entries.push_back(entry);
  while (FindNextEntry(entry));
  return entries;
}

TEST(DirSearch, ListsDotEntriesThenNamesSortedByBytes) {
  ScratchDir dir(true);
  WriteFile("b.txt", "12345");
  WriteFile("B.TXT", "");
  WriteFile(".hidden", "x");
  ::mkdir("sub", 0755);
  WriteFile("ro", "");
  ::chmod("ro", 0444);

  std::vector<DirEntry> entries = AllEntries();
  std::vector<std::string> names;
  for (const DirEntry& e : entries) names.push_back(e.name);
  // By bytes, '.' (0x2E) precedes 'B' (0x42), which precedes 'b' (0x62); the indexes below rely on
  // this order.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", ".hidden", "B.TXT", "b.txt", "ro", "sub"}));

  EXPECT_EQ(entries[0].attributes, kAttrDirectory);
  EXPECT_EQ(entries[1].attributes, kAttrDirectory);
  EXPECT_EQ(entries[2].attributes, kAttrHidden | kAttrArchive);
  EXPECT_EQ(entries[4].attributes, kAttrArchive);
  EXPECT_EQ(entries[4].size, 5);
  EXPECT_EQ(entries[5].attributes, kAttrReadOnly | kAttrArchive);
  EXPECT_EQ(entries[6].attributes, kAttrDirectory);
  EXPECT_EQ(entries[6].size, 0);
}

TEST(DirSearch, PacksLocalTimeAndClampsTheYear) {
  struct tm when = {};
  when.tm_year = 2005 - 1900;
  when.tm_mon = 5;
  when.tm_mday = 15;
  when.tm_hour = 13;
  when.tm_min = 5;
  when.tm_sec = 42;
  // Negative lets mktime decide whether daylight saving applies.
  when.tm_isdst = -1;
  uint16_t time, date;
  PackDosTimeAndDate(mktime(&when), time, date);
  // Seconds are packed in twos: 42 becomes 21.
  EXPECT_EQ(time, (13 << 11) | (5 << 5) | 21);
  // tm_mon counts from 0, the packed month from 1, so 5 becomes 6.
  EXPECT_EQ(date, ((2005 - 1980) << 9) | (6 << 5) | 15);

  when.tm_year = 1970 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  PackDosTimeAndDate(mktime(&when), time, date);
  EXPECT_EQ(date >> 9, 0);  // 1980
}

}  // namespace
