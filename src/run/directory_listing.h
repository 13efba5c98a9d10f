// The listing of the current directory shown before the input prompt.
#ifndef RECXLATE_RUN_DIRECTORY_LISTING_H_
#define RECXLATE_RUN_DIRECTORY_LISTING_H_

#include <cstdint>
#include <string>

#include "platform/dir_search.h"

// Prints the header, one line per entry with a pause every screenful, and the
// total of the sizes. Stops the run with exit code 1 when the directory
// cannot be read.
int ListCurrentDirectory();

// Prints one entry line and returns the entry's size.
int64_t PrintDirectoryEntry(const DirEntry& entry);

// "hh:mm am" / "hh:mm pm" with the hour taken modulo 12.
std::string FormatDosTime(uint16_t packed_time);
// "mm/dd/yy", the year less 1900, so from 2000 on it has three digits.
std::string FormatDosDate(uint16_t packed_date);

#endif  // RECXLATE_RUN_DIRECTORY_LISTING_H_
