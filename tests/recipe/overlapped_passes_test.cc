// The two passes of a conversion overlap: the second reads TEMPBOOK as the
// first writes it. Whether it runs beside the first or after it, the target
// receives the same bytes and TEMPBOOK is gone afterwards, for a split file
// that fills TEMPBOOK many blocks over, with recipes whose text lines are held
// back by the thousand and lines far past the length of one read.
#include <string>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "platform/side_task.h"
#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"
#include "to_compuchef/to_compuchef.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

std::string LarderlyRecipes() {
  std::string text;
  for (int r = 0; r < 300; ++r) {
    text += std::string(szLDBegin) + "\r\nTitle: Stew " + std::to_string(r) +
            "\r\nKeywords: Main dish, Beef\r\n\r\nServings: 4\r\n\r\n";
    // Text before the ingredients, which the second passes hold back.
    int held = r % 50 == 0 ? 6000 : r % 7;
    for (int i = 0; i < held; ++i) text += "Stir the sauce, step " + std::to_string(i) + ".\r\n";
    if (r % 97 == 0) text += std::string(200000 + r, 'w') + "\r\n";
    text += "1 cup flour\r\n2 tablespoons sugar, or more to taste if the apples are tart\r\n"
            "1/2 pound beef\r\n\r\nHeat the oven.\r\nBake 45 minutes.\r\n";
    text += std::string(szLDEnd) + "\r\n";
  }
  return text;
}

// Runs `converter` on LARDERLY holding `split_file`, into `target`; the
// target's bytes afterwards.
std::string Convert(int (*converter)(), RecipeFormatId target, const std::string& split_file,
                    bool beside) {
  ScratchDir dir(true);
  ClearReferenceLists();
  for (const char* measure : {"tablespoons", "cup", "pound"}) AddMeasureEntry(measure);
  WriteFile("LARDERLY", split_file);
  fpSplit[kLarderly] = DosFile::OpenForReading("LARDERLY");
  fpSplit[target] = DosFile::OpenForWriting(std::string(kRecipeFormats[target].split_file));
  RunSideTasksInline(!beside);
  converter();
  RunSideTasksInline(false);
  EXPECT_TRUE(fpSplit[target]->Close());
  for (auto& file : fpSplit) file.reset();
  EXPECT_FALSE(FileExists("TEMPBOOK"));
  return ReadFile(std::string(kRecipeFormats[target].split_file));
}

TEST(OverlappedPasses, SecondPassBesideTheFirstWritesWhatItWritesAfterIt) {
  const std::string split_file = LarderlyRecipes();
  const struct {
    int (*converter)();
    RecipeFormatId target;
  } conversions[] = {{LarderlyToMealMaster, kMealMaster}, {LarderlyToCompuChef, kCompuChef}};
  for (const auto& c : conversions) {
    std::string after = Convert(c.converter, c.target, split_file, false);
    std::string beside = Convert(c.converter, c.target, split_file, true);
    EXPECT_GT(after.size(), split_file.size() / 2) << kRecipeFormats[c.target].split_file;
    EXPECT_TRUE(beside == after) << kRecipeFormats[c.target].split_file << ": " << beside.size()
                                 << " bytes beside, " << after.size() << " after";
  }
}

}  // namespace
