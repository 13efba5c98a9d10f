/*
 * Decides which format a start line belongs to, and holds the handles and read counters that the
 * scan and the splitters share. OpenSplitFiles must succeed before a splitter writes through
 * fpSplit, and StartInputScan must come before the first read of a pass. From then on the inline
 * read functions of the header keep the position counters current, and TakeRestOfLine relies on
 * them to finish a line read in pieces.
 */
#include "split/recipe_formats.h"

#include <cerrno>
#include <string>

#include "platform/fatal.h"

namespace {

bool IsLarderlyStart(std::string_view line) { return StartsWith(line, kLarderlyStart); }
bool IsCompuChefStart(std::string_view line) { return StartsWith(line, kCompuChefStart); }
bool IsMrsStart(std::string_view line) { return StartsWith(line, kMrsStart); }
bool IsVittlesStart(std::string_view line) { return StartsWith(line, kVittlesStart); }
bool IsOtherStart(std::string_view line) { return StartsWith(line, kOtherStart); }
bool IsTabuletStart(std::string_view line) { return StartsWith(line, kTabuletStart); }
// The extracted layout names itself anywhere in its start line; today's
// headers begin with their frame.
bool IsMealMasterStart(std::string_view line) {
  return Contains(line, "Recipe Ext") || IsMealMasterHeader(line);
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `lower` (in lower case) occurs in the line in any letter case. Its letter
// at `key` is looked for with memchr, in both cases, so that the comparison
// is made only where that letter stands: a line of dashes costs two calls.
bool ContainsInAnyCase(std::string_view line, std::string_view lower, size_t key) {
  // Without this test the subtraction for the last fitting place would wrap around for a short
  // line.
  if (line.size() < lower.size()) return false;
  const char small = lower[key];
  const char capital = static_cast<char>(small - 'a' + 'A');
  // The key letter of the last place where `lower` fits.
  const size_t last = line.size() - lower.size() + key;
  // Starting at `key` keeps `at - key` from going below 0. In "MMMMM-----Meal-Master" with key 3,
  // the l is found at 13, which is also the last fitting place (21 - 11 + 3), and the comparison
  // starts at 10.
  size_t next_small = line.find(small, key);
  size_t next_capital = line.find(capital, key);
  for (;;) {
    // A case that no longer occurs is npos, the largest value, so the other one wins; npos here
    // means both have run out.
    const size_t at = next_small < next_capital ? next_small : next_capital;
    if (at == std::string_view::npos || at > last) return false;
    size_t k = 0;
    while (k < lower.size() && LowerCase(line[at - key + k]) == lower[k]) ++k;
    if (k == lower.size()) return true;
    if (at == next_small) {
      next_small = line.find(small, at + 1);
    } else {
      next_capital = line.find(capital, at + 1);
    }
  }
}

}  // namespace

bool IsMealMasterHeader(std::string_view line) {
  return (StartsWith(line, "-----") || StartsWith(line, "MMMMM")) &&
         ContainsInAnyCase(line, "meal-master", 3);
}

// Indexed by RecipeFormatId, so the rows must stay in the order of the enum.
const RecipeFormat kRecipeFormats[kFormatCount] = {
    {"Larderly", "LARDERLY", " Larderly Recipes\n", IsLarderlyStart},
    {"CompuChef", "COMPCHEF", " CompuChef Recipes\n", IsCompuChefStart},
    {"MRS", "MRS-MAST", " MRS Recipes\n", IsMrsStart},
    {"Vittles", "VITTLES", " Vittles Recipes\n", IsVittlesStart},
    {"Other", "OTHER", " Other Recipes\n", IsOtherStart},
    {"Tabulet", "TABULET", " Tabulet Recipes\n", IsTabuletStart},
    {"MealMaster", "MEALMAST", " MealMaster Recipes\n", IsMealMasterStart},
};

std::unique_ptr<DosFile> fpInput;
std::unique_ptr<DosFile> fpSplit[kFormatCount];
int64_t iInputLine = 0;
int64_t iInputWholeLine = 0;
int iInputContinues = 0;
int iInputLineOpen = 0;
int iInputEndRead = 0;
int64_t iRecipeCount[kFormatCount] = {};
std::string input_spare;

int OpenSplitFiles() {
  struct Creation {
    RecipeFormatId format;
    std::string_view failure;
  };
  static constexpr Creation kCreationOrder[] = {
      {kLarderly, "Unable to open files!\n"},  {kMealMaster, "Unable to open files!\n"},
      {kMrs, "Unable to open files!\n"},       {kCompuChef, "Unable to open files!\n"},
      {kTabulet, "Unable to open files!\n"},   {kVittles, "Unable to open VITTLES file!\n"},
      {kOther, "Unable to open OTHER file!\n"},
  };
  // The creation order differs from the enum, so each entry carries its format; the first failure
  // ends the run with its own message.
  for (const Creation& c : kCreationOrder) {
    std::string name(kRecipeFormats[c.format].split_file);
    fpSplit[c.format] = DosFile::OpenForWriting(name);
    if (!fpSplit[c.format]) Fatal(c.failure, kExitNoFiles, LastOpenFailure());
  }
  return 0;
}

void StartInputScan() {
  iInputLine = 0;
  iInputWholeLine = 0;
  // A piece left open by an earlier pass would make the first read count as a continuation, and
  // iInputWholeLine would start one too low.
  iInputContinues = 0;
  iInputLineOpen = 0;
  iInputEndRead = 0;
}

// A prefix match before `first` doesn't settle the answer: "-Begin Recipe Ext" with `first` at
// kCompuChef still gives kMealMaster.
RecipeFormatId StartFormatFrom(std::string_view line, int first) {
  if (line.size() < kShortestStart) return kFormatCount;
  // The prefix tests that fail leave only Meal-Master's to try.
  if (RecipeFormatId prefix = PrefixStartFormat(line); prefix != kFormatCount && prefix >= first) {
    return prefix;
  }
  return first <= kMealMaster && IsMealMasterStart(line) ? kMealMaster : kFormatCount;
}

void TakeRestOfLine(Line* line, DosFile* copy_to) {
  if (!iInputLineOpen) return;
  // The reads below reuse the caller's buffer, so its first piece is saved here and put back at
  // the end.
  const Line first = *line;
  while (iInputLineOpen) {
    line->Clear();
    if (!ReadInputLine(line)) {
      // The failed read has already cleared iInputLineOpen; this flag tells the scan that the end
      // was met here.
      iInputEndRead = 1;
      break;
    }
    if (copy_to != nullptr) copy_to->WriteLine(line->view());
  }
  *line = first;
}
