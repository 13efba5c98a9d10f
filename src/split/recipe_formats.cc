#include "split/recipe_formats.h"

#include <cerrno>
#include <string>

#include "platform/console.h"
#include "platform/fatal.h"
#include "split/splitters.h"

namespace {

bool IsLarderlyStart(std::string_view line) { return StartsWith(line, "-Begin"); }
bool IsCompuChefStart(std::string_view line) { return StartsWith(line, "    **********"); }
bool IsMrsStart(std::string_view line) { return StartsWith(line, "MRS: MASTER"); }
bool IsVittlesStart(std::string_view line) { return StartsWith(line, "=====< RECIPE "); }
bool IsOtherStart(std::string_view line) { return StartsWith(line, "---Begin"); }
bool IsTabuletStart(std::string_view line) { return StartsWith(line, "%%%%%%%%%%%%"); }
bool IsMealMasterStart(std::string_view line) { return Contains(line, "Recipe Ext"); }

}  // namespace

const RecipeFormat kRecipeFormats[kFormatCount] = {
    {"Larderly", "LARDERLY", " Larderly Recipes\n", IsLarderlyStart, SplitLarderlyRecipe},
    {"CompuChef", "COMPCHEF", " CompuChef Recipes\n", IsCompuChefStart, SplitCompuChefRecipe},
    {"MRS", "MRS-MAST", " MRS Recipes\n", IsMrsStart, SplitMrsRecipe},
    {"Vittles", "VITTLES", " Vittles Recipes\n", IsVittlesStart, SplitVittlesRecipe},
    {"Other", "OTHER", " Other Recipes\n", IsOtherStart, SplitOtherRecipe},
    {"Tabulet", "TABULET", " Tabulet Recipes\n", IsTabuletStart, SplitTabuletRecipe},
    {"MealMaster", "MEALMAST", " MealMaster Recipes\n", IsMealMasterStart, SplitMealMasterRecipe},
};

std::unique_ptr<DosFile> fpInput;
std::unique_ptr<DosFile> fpSplit[kFormatCount];
int64_t iInputLine = 0;
int64_t iRecipeCount[kFormatCount] = {};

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
  for (const Creation& c : kCreationOrder) {
    std::string name(kRecipeFormats[c.format].split_file);
    fpSplit[c.format] = DosFile::OpenForWriting(name);
    if (!fpSplit[c.format]) Fatal(c.failure, kExitNoFiles, LastOpenFailure());
  }
  return 0;
}

bool ReadInputLine(Line* line) {
  bool delivered = fpInput->ReadLine(*line);
  ++iInputLine;
  ConsoleProgress(iInputLine);
  return delivered;
}
