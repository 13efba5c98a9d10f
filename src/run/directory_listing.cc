/*
 * Prints the current directory as a table: a header, a line for each entry the search delivers,
 * and the sum of the sizes. ListCurrentDirectory drives the search and the paging, while
 * PrintDirectoryEntry formats an entry and hands its size back for the total. The padding helpers
 * widen but never cut, so a value too long for its column pushes the rest of the line to the
 * right.
 */
#include "run/directory_listing.h"

#include <cerrno>
#include <string_view>

#include "platform/console.h"
#include "platform/fatal.h"
#include "platform/message_text.h"

namespace {

// Entries on a page before the prompt: the first pause comes after 22.
constexpr int kPageLength = 21;

// 5 becomes "05", and 124 keeps its three digits.
std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

std::string PadRight(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string PadLeft(std::string_view text, size_t width) {
  std::string padded;
  if (text.size() < width) padded.assign(width - text.size(), ' ');
  padded.append(text);
  return padded;
}

void PrintHeader() {
  // The widths have to match those in PrintDirectoryEntry. An entry has one blank more after its
  // kind, which puts each Y or N under the middle letter of its heading.
  std::string line = PadRight("FILE", 12) + "   " + PadRight("SIZE", 8) + "    " +
                     PadRight("TIME", 8) + "   " + PadRight("DATE", 8) + "   " +
                     PadRight("KIND", 9) + "   RDO HID SYS ARC\n";
  ConsoleWrite(line);
}

char Flag(const DirEntry& entry, uint8_t bit) { return (entry.attributes & bit) ? 'Y' : 'N'; }

}  // namespace

std::string FormatDosTime(uint16_t packed_time) {
  // The hour is in the top five bits and the minute in the next six; the low five are not shown.
  // 0x6BC0 gives 13 and 30, printed as "01:30 pm".
  int hours = packed_time >> 11;
  int minutes = (packed_time >> 5) & 0x3F;
  char suffix = hours > 11 ? 'p' : 'a';
  return TwoDigits(hours % 12) + ":" + TwoDigits(minutes) + " " + suffix + "m";
}

std::string FormatDosDate(uint16_t packed_date) {
  int month = (packed_date >> 5) & 0x0F;
  int day = packed_date & 0x1F;
  // The packed year counts from 1980, so adding 80 makes it count from 1900: 44 becomes 124 for
  // 2024.
  int year = (packed_date >> 9) + 80;
  return TwoDigits(month) + "/" + TwoDigits(day) + "/" + TwoDigits(year);
}

int64_t PrintDirectoryEntry(const DirEntry& entry) {
  // The directory bit is tested first, so an entry with both bits set shows as a directory.
  std::string_view kind = (entry.attributes & kAttrDirectory) ? "Directory"
                          : (entry.attributes & kAttrLabel)   ? "Label"
                                                              : "File";
  std::string line = PadRight(entry.name, 12) + "   " + PadLeft(std::to_string(entry.size), 8) +
                     "    " + PadLeft(FormatDosTime(entry.time), 8) + "   " +
                     PadLeft(FormatDosDate(entry.date), 8) + "   " + PadRight(kind, 9) + "    ";
  line += Flag(entry, kAttrReadOnly);
  line += "   ";
  line += Flag(entry, kAttrHidden);
  line += "   ";
  line += Flag(entry, kAttrSystem);
  line += "   ";
  line += Flag(entry, kAttrArchive);
  line += '\n';
  ConsoleWrite(line);
  return entry.size;
}

int ListCurrentDirectory() {
  DirEntry entry;
  if (!FindFirstEntry("*.*", 0xFFFF, entry)) {
    Fatal("\n  ERROR reading current drive - aborting program.\n", kExitNoInput,
          ".: " + SystemReason(errno));
  }
  PrintHeader();
  int64_t total = PrintDirectoryEntry(entry);
  // Counts the entry printed just above.
  int on_page = 1;
  // Only a person at a terminal needs the pauses; from a pipe or a file the
  // pause would swallow the line meant as the file name.
  const bool paged = ConsoleIsInteractive();
  while (FindNextEntry(entry)) {
    total += PrintDirectoryEntry(entry);
    if (paged && ++on_page > kPageLength) {
      ConsoleWrite("\nPress Return to continue ...\n");
      std::string answer;
      // Read only to wait; the text and the result are both dropped.
      ConsoleReadLine(answer);
      PrintHeader();
      // No entry follows the new header yet, so later pages hold 21 entries against 22 on the
      // first.
      on_page = 1;
    }
  }
  ConsoleWrite(PadRight("Total", 12) + "   " + PadLeft(std::to_string(total), 8) + "\n\n");
  return 0;
}
