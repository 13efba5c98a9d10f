/*
 * Composes and writes the closing report from the counts the scan left in iRecipeCount and the
 * driver's keyword flags. It belongs after ScanInput and RunConversions, because it states the
 * recipes given to the conversions as already held by the target file.
 */
#include "run/run_summary.h"

#include "platform/diagnostics.h"
#include "platform/message_text.h"
#include "run/driver.h"
#include "split/recipe_formats.h"

namespace {

std::string Counted(int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<std::string> RunSummaryLines() {
  static constexpr RecipeFormatId kOrder[] = {kLarderly, kMealMaster, kCompuChef, kMrs,
                                              kTabulet,  kVittles,    kOther};
  // kFormatCount stands for no target and equals no entry of kOrder, so a run without a keyword,
  // or with VT or TB, prints no split and converted figures.
  const RecipeFormatId target = iFlagLD   ? kLarderly
                                : iFlagMM ? kMealMaster
                                : iFlagCC ? kCompuChef
                                          : kFormatCount;
  std::vector<std::string> lines;
  for (RecipeFormatId f : kOrder) {
    const int64_t split = iRecipeCount[f];
    const int64_t converted = RecipesConvertedInto(f);
    // With 3 split and 2 converted the target's line reads "holds 5 recipes (3 split, 2
    // converted)".
    std::string line = std::string(kRecipeFormats[f].split_file) + " holds " +
                       Counted(split + converted, "recipe", "recipes");
    if (f == target) {
      line += " (" + std::to_string(split) + " split, " + std::to_string(converted) + " converted)";
    }
    lines.push_back(line);
  }
  lines.push_back(Counted(WarningCount(), "warning", "warnings") + " in this run");
  return lines;
}

void TellRunSummary() {
  int64_t recipes = 0;
  for (int64_t count : iRecipeCount) recipes += count;
  // A file of lines without a recipe was warned about by the scan already.
  if (recipes == 0 && iInputWholeLine == 0) {
    Warn(ShownName(InputFileName()) + ": no recipe found; the split files are now empty");
  }
  for (const std::string& line : RunSummaryLines()) Tell(line);
}
