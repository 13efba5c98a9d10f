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
  int (*splitter)(Line* line);
};

extern const RecipeFormat kRecipeFormats[kFormatCount];

// The first `n` characters of the line equal the first `n` of `marker`; a
// shorter line never matches.
inline bool StartsWithFirst(std::string_view line, std::string_view marker, size_t n) {
  return line.size() >= n && line.substr(0, n) == marker.substr(0, n);
}
inline bool StartsWith(std::string_view line, std::string_view marker) {
  return line.starts_with(marker);
}
inline bool Contains(std::string_view line, std::string_view marker) {
  return line.find(marker) != std::string_view::npos;
}

// Program-wide handles: the input file and one split file per format.
extern std::unique_ptr<DosFile> fpInput;
extern std::unique_ptr<DosFile> fpSplit[kFormatCount];
// The number of reads of the input file, shown on the progress line.
extern int64_t iInputLine;
// Recipes found per format.
extern int64_t iRecipeCount[kFormatCount];

// Creates (or empties) the seven split files, in the order LARDERLY,
// MEALMAST, MRS-MAST, COMPCHEF, TABULET, VITTLES, OTHER; stops the run with
// exit code 2 at the first that cannot be created, a symbolic link or a
// read-only file of that name included.
int OpenSplitFiles();

// Reads the next input line into `line` (not cleared first), counts the read
// and shows the progress line. False when the read met the end of the input.
bool ReadInputLine(Line* line);

#endif  // RECXLATE_SPLIT_RECIPE_FORMATS_H_
