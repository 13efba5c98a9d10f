// The seven recipe formats: how a recipe of each begins and ends, the split
// file that collects it, and the program-wide handles of those files.
#ifndef RECXLATE_SPLIT_RECIPE_FORMATS_H_
#define RECXLATE_SPLIT_RECIPE_FORMATS_H_

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/line.h"

// In the order of the scan's start tests.
enum RecipeFormatId {
  kLarderly,
  kCompuChef,
  kMrs,
  kVittles,
  kOther,
  kTabulet,
  kMealMaster,
  kFormatCount
};

struct RecipeFormat {
  std::string_view name;        // as the console messages spell it
  std::string_view split_file;  // file name in the current directory
  std::string_view summary;     // "There were " N summary
  bool (*is_start)(std::string_view line);
};

extern const RecipeFormat kRecipeFormats[kFormatCount];

// What the start lines of the first six formats begin with. Their first two
// characters tell them apart, so no line starts with two of them.
inline constexpr std::string_view kLarderlyStart = "-Begin";
inline constexpr std::string_view kCompuChefStart = "    **********";
inline constexpr std::string_view kMrsStart = "MRS: MASTER";
inline constexpr std::string_view kVittlesStart = "=====< RECIPE ";
inline constexpr std::string_view kOtherStart = "---Begin";
inline constexpr std::string_view kTabuletStart = "%%%%%%%%%%%%";
// The shortest of them: a shorter line starts no recipe of any format, as
// "Recipe Ext" and a Meal-Master header are longer still.
inline constexpr size_t kShortestStart = kLarderlyStart.size();

// A line that begins with none of the first characters of those markers and
// of today's Meal-Master headers ('-', ' ', 'M', '=', '%') can start a recipe
// only by holding "Recipe Ext". A look-up in a table of the 256 byte values.
inline constexpr std::array<bool, 256> kStartMarkerFirst = [] {
  std::array<bool, 256> first{};
  for (char c : {'-', ' ', 'M', '=', '%'}) first[static_cast<unsigned char>(c)] = true;
  return first;
}();
inline bool BeginsLikeAStartLine(std::string_view line) {
  return line.size() >= kShortestStart && kStartMarkerFirst[static_cast<unsigned char>(line[0])];
}

// The one of the first six formats whose start marker the line begins with;
// kFormatCount when none. Its first character decides most lines at once.
inline RecipeFormatId PrefixStartFormat(std::string_view line) {
  if (line.size() < kShortestStart) return kFormatCount;
  switch (line[0]) {
    case '-':
      if (line[1] == 'B') return line.starts_with(kLarderlyStart) ? kLarderly : kFormatCount;
      return line.starts_with(kOtherStart) ? kOther : kFormatCount;
    case ' ':
      return line.starts_with(kCompuChefStart) ? kCompuChef : kFormatCount;
    case 'M':
      return line.starts_with(kMrsStart) ? kMrs : kFormatCount;
    case '=':
      return line.starts_with(kVittlesStart) ? kVittles : kFormatCount;
    case '%':
      return line.starts_with(kTabuletStart) ? kTabulet : kFormatCount;
    default:
      return kFormatCount;
  }
}

// The first format, from `first` on in the order of the start tests, whose
// start test the line passes; kFormatCount when none does. The same answer
// as trying kRecipeFormats[f].is_start in turn, with one look at the first
// character instead of six tests.
RecipeFormatId StartFormatFrom(std::string_view line, int first);

// A header of the Meal-Master files written today: five dashes or five
// capital M's, and "Meal-Master" in any letter case further on.
bool IsMealMasterHeader(std::string_view line);

// The first `n` characters of the line equal the first `n` of `marker`; a
// shorter line never matches. The first character puts most lines aside
// before the comparison, a library call, is made.
inline bool StartsWithFirst(std::string_view line, std::string_view marker, size_t n) {
  if (n == 0) return true;
  return line.size() >= n && !marker.empty() && line[0] == marker[0] &&
         line.substr(0, n) == marker.substr(0, n);
}
inline bool StartsWith(std::string_view line, std::string_view marker) {
  if (marker.empty()) return true;
  return !line.empty() && line[0] == marker[0] && line.starts_with(marker);
}
// A marker that begins with blanks ("    DIRECTIONS") is looked for by its
// first other character: a search for the blank would stop, and compare, at
// every blank of the line. Inline, so that a marker given as a literal is
// compared with its length known: a few loads, not a library call.
inline bool Contains(std::string_view line, std::string_view marker) {
  size_t blanks = 0;
  while (blanks < marker.size() && marker[blanks] == ' ') ++blanks;
  if (blanks == marker.size()) return line.find(marker) != std::string_view::npos;
  if (line.size() < marker.size()) return false;
  const std::string_view rest = marker.substr(blanks);
  const char* at = line.data() + blanks;
  // The last place where the rest of the marker fits.
  const char* const last = line.data() + (line.size() - rest.size());
  while (at <= last) {
    at = static_cast<const char*>(std::memchr(at, rest[0], static_cast<size_t>(last - at) + 1));
    if (at == nullptr) return false;
    if (std::memcmp(at + 1, rest.data() + 1, rest.size() - 1) == 0) {
      size_t k = 0;
      while (k < blanks && *(at - blanks + k) == ' ') ++k;
      if (k == blanks) return true;
    }
    ++at;
  }
  return false;
}

// Program-wide handles: the input file and one split file per format.
extern std::unique_ptr<DosFile> fpInput;
extern std::unique_ptr<DosFile> fpSplit[kFormatCount];
// The number of reads of the input file, shown on the progress line.
extern int64_t iInputLine;
// Where the text of the last read that delivered any stands: the number of
// the input line it belongs to, as an editor counts lines; 1 in
// iInputContinues when it goes on with a line that an earlier read began
// (the part of a longer line after its first 79 characters); 1 in
// iInputLineOpen when it filled the read without reaching its line end, so
// that the next read goes on with the same line.
extern int64_t iInputWholeLine;
extern int iInputContinues;
extern int iInputLineOpen;
// 1 once a splitter, reading the rest of the line that ended its recipe,
// has met the end of the input: that read stands for the scan's last one.
extern int iInputEndRead;
// Recipes found per format.
extern int64_t iRecipeCount[kFormatCount];

// Creates (or empties) the seven split files, in the order LARDERLY,
// MEALMAST, MRS-MAST, COMPCHEF, TABULET, VITTLES, OTHER; stops the run with
// exit code 2 at the first that cannot be created, a symbolic link or a
// read-only file of that name included.
int OpenSplitFiles();

// Sets the reads and the input position to the start of the input.
void StartInputScan();

// Counts a read of the input and shows the progress line; `delivered` is
// what the read gave, which a piece goes on from the read before when that
// one was no whole line. False when the read met the end of the input.
inline bool CountInputRead(bool delivered, std::string_view text) {
  ConsoleProgress(++iInputLine);
  if (!delivered) {
    iInputLineOpen = 0;
    return false;
  }
  iInputContinues = iInputLineOpen;
  if (!iInputContinues) ++iInputWholeLine;
  // A shorter piece without a line end is the end of the input.
  iInputLineOpen = text.size() >= Line::kReadLimit && text.back() != '\n';
  return true;
}

// Reads the next input line into `line` (not cleared first), counts the read
// and shows the progress line. False when the read met the end of the input.
// Inline: every line of the input comes through here.
inline bool ReadInputLine(Line* line) {
  const bool delivered = fpInput->ReadLine(*line);
  return CountInputRead(delivered, line->view());
}

// The same read, counted and shown the same way, handed out as a view that
// stays valid until the next read of the input instead of copied into a
// buffer: for the splitters that copy most lines as they come. A read that
// runs past the end of the input's block is put together in input_spare.
extern std::string input_spare;
inline bool ReadInputView(std::string_view* text) {
  const bool delivered = fpInput->ReadWholeLineView(*text, input_spare, Line::kReadLimit);
  return CountInputRead(delivered, *text);
}

// Reads the rest of the line whose first piece is in `line`, when it goes on
// past that piece, and writes it to `copy_to` (nowhere when null: the line
// is one that a fixed line replaces). The first piece is left in `line`, as
// the scan's later tests expect the line that ended a recipe.
void TakeRestOfLine(Line* line, DosFile* copy_to);

#endif  // RECXLATE_SPLIT_RECIPE_FORMATS_H_
