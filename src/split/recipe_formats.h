// The seven recipe formats: how a recipe of each begins and ends, the split
// file that collects it, and the program-wide handles of those files.
#ifndef RECXLATE_SPLIT_RECIPE_FORMATS_H_
#define RECXLATE_SPLIT_RECIPE_FORMATS_H_

#include <cstdint>
#include <memory>
#include <string_view>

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
// every blank of the line.
inline bool Contains(std::string_view line, std::string_view marker) {
  size_t blanks = 0;
  while (blanks < marker.size() && marker[blanks] == ' ') ++blanks;
  if (blanks == 0 || blanks == marker.size()) return line.find(marker) != std::string_view::npos;
  const std::string_view rest = marker.substr(blanks);
  for (size_t at = line.find(rest, blanks); at != std::string_view::npos;
       at = line.find(rest, at + 1)) {
    size_t k = 0;
    while (k < blanks && line[at - blanks + k] == ' ') ++k;
    if (k == blanks) return true;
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

// Reads the next input line into `line` (not cleared first), counts the read
// and shows the progress line. False when the read met the end of the input.
bool ReadInputLine(Line* line);

// Reads the rest of the line whose first piece is in `line`, when it goes on
// past that piece, and writes it to `copy_to` (nowhere when null: the line
// is one that a fixed line replaces). The first piece is left in `line`, as
// the scan's later tests expect the line that ended a recipe.
void TakeRestOfLine(Line* line, DosFile* copy_to);

#endif  // RECXLATE_SPLIT_RECIPE_FORMATS_H_
