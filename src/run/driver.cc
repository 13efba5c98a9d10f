// The run driver: the keyword, the input prompt, the scan, the summary, the
// conversions of the keyword and the closing of every file.
#include "run/driver.h"

#include <cstring>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "platform/console.h"
#include "platform/fatal.h"
#include "platform/message_text.h"
#include "recipe/work_file.h"
#include "run/input_name.h"
#include "split/cut_off.h"
#include "split/recipe_formats.h"
#include "split/splitters.h"
#include "to_compuchef/to_compuchef.h"
#include "to_larderly/to_larderly.h"
#include "to_mealmaster/to_mealmaster.h"

int iFlagLD = 0;
int iFlagMM = 0;
int iFlagCC = 0;
int iFlagVT = 0;
int iFlagTB = 0;

namespace {

struct Conversion {
  RecipeFormatId source;
  int (*converter)();
  std::string_view end_message;
};

constexpr Conversion kToLarderly[] = {
    {kMealMaster, MealMasterToLarderly, "\nEnd of MealMaster Translation\n"},
    {kCompuChef, CompuChefToLarderly, "\nEnd of CompuChef Translation\n"},
    {kMrs, MrsToLarderly, "\nEnd of Master Recipe System (MRS) Translation\n"},
    {kTabulet, TabuletToLarderly, "\nEnd of Tabulet Translation\n"},
    {kVittles, VittlesToLarderly, "\nEnd of Vittles Translation\n"},
    {kOther, OtherToLarderly, "\nEnd of OTHER Translation\n"},
};

constexpr Conversion kToMealMaster[] = {
    {kLarderly, LarderlyToMealMaster, "\nEnd of Larderly Translation\n"},
    {kCompuChef, CompuChefToMealMaster, "\nEnd of CompuChef Translation\n"},
    {kMrs, MrsToMealMaster, "\nEnd of Master Recipe System (MRS) Translation\n"},
    {kTabulet, TabuletToMealMaster, "\nEnd of Tabulet Translation\n"},
    {kVittles, VittlesToMealMaster, "\nEnd of Vittles Translation\n"},
    {kOther, OtherToMealMaster, "\nEnd of OTHER Translation\n"},
};

constexpr Conversion kToCompuChef[] = {
    {kLarderly, LarderlyToCompuChef, "\nEnd of Larderly Translation\n"},
};

template <size_t N>
void RunConversionTable(const Conversion (&table)[N], std::string_view closing) {
  for (const Conversion& row : table) {
    if (iRecipeCount[row.source] <= 0) continue;
    std::unique_ptr<DosFile>& file = fpSplit[row.source];
    CloseChecked(file);
    file = DosFile::OpenForReading(std::string(kRecipeFormats[row.source].split_file));
    if (!file) Fatal("Unable to open translate files!\n", kExitNoTranslate, LastOpenFailure());
    row.converter();
    ConsoleWrite(row.end_message);
  }
  ConsoleWrite(closing);
}

std::string input_file_name;

bool SameFile(const struct stat& a, const std::string& name) {
  struct stat b;
  return ::stat(name.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The split files are emptied when the run creates them, and TEMPBOOK is
// emptied and deleted by a two-pass conversion: an input that is one of
// them would be destroyed, so the run stops before touching anything.
void RefuseInputThatWouldBeEmptied(const std::string& name) {
  struct stat input;
  if (::stat(name.c_str(), &input) != 0) return;
  for (const RecipeFormat& format : kRecipeFormats) {
    std::string split_name(format.split_file);
    if (SameFile(input, split_name)) {
      Fatal("Input file is the split file " + split_name + "; rename it first!\n",
            kExitNoInput,
            ShownName(name) + ": is the split file " + split_name +
                ", which the run empties before it reads");
    }
  }
  std::string work_name(kWorkFileName);
  if ((iFlagMM || iFlagCC) && SameFile(input, work_name)) {
    Fatal("Input file is the work file " + work_name + "; rename it first!\n", kExitNoInput,
          ShownName(name) + ": is the work file " + work_name + ", which " +
              (iFlagMM ? "MM" : "CC") + " overwrites and deletes");
  }
}

}  // namespace

void RecognizeKeyword(const char* argument) {
  struct Keyword {
    const char* text;
    int* flag;
  };
  const Keyword keywords[] = {
      {"LD", &iFlagLD}, {"MM", &iFlagMM}, {"CC", &iFlagCC}, {"VT", &iFlagVT}, {"TB", &iFlagTB},
  };
  for (const Keyword& k : keywords) {
    if (std::strncmp(argument, k.text, 2) == 0) *k.flag = 1;
  }
}

void OpenInputFile() {
  ConsoleWrite("Input File Name: ");
  std::string name;
  bool typed = ConsoleReadLine(name);
  iInputLine = 0;
  fpInput = DosFile::OpenForReading(name);
  if (!fpInput) Fatal("No such file!\n", kExitNoInput, NoInputFileReason(name, typed));
  RefuseInputThatWouldBeEmptied(name);
  input_file_name = name;
}

const std::string& InputFileName() { return input_file_name; }

void ScanInput() {
  StartInputScan();
  Line line;
  for (;;) {
    // The read that meets the end delivers nothing: the buffer still holds a
    // line that has had its tests, and testing it again would count a recipe
    // twice when its end line is also a start line. A splitter that read the
    // rest of a long end line may have made that read already.
    if (iInputEndRead || !ReadInputLine(&line)) break;
    // The rest of a line longer than one read starts nothing.
    if (iInputContinues) continue;
    bool started = false;
    // Every test sees the buffer as the splitters before it left it. A
    // start line that cut the last recipe off is handed back and tested
    // again from the first test, as the line of its own that it is.
    for (RecipeFormatId f = StartFormatFrom(line.view(), 0); f != kFormatCount;) {
      started = true;
      ++iRecipeCount[f];
      int next = SplitRecipe(f, &line) == kStartLineHandedBack ? 0 : f + 1;
      f = StartFormatFrom(line.view(), next);
    }
    if (!started && IsTitleLine(line.view())) WarnTitleOutsideRecipes(iInputWholeLine);
  }
  int64_t recipes = 0;
  for (int64_t count : iRecipeCount) recipes += count;
  if (recipes == 0 && iInputWholeLine > 0) WarnNoRecipe(fpInput->name(), iInputWholeLine);
}

void PrintSummary() {
  ConsoleWrite("\nEOF\n");
  ConsoleWrite("iFlagLD is ");
  ConsoleWriteNumber(iFlagLD);
  ConsoleWrite("\n");
  static constexpr RecipeFormatId kSummaryOrder[] = {
      kLarderly, kMealMaster, kCompuChef, kMrs, kTabulet, kVittles, kOther};
  for (RecipeFormatId f : kSummaryOrder) {
    ConsoleWrite("There were ");
    ConsoleWriteNumber(iRecipeCount[f]);
    ConsoleWrite(kRecipeFormats[f].summary);
  }
}

void RunConversions() {
  if (iFlagLD) RunConversionTable(kToLarderly, "\n\nEnd of conversions to Larderly\n");
  if (iFlagMM) RunConversionTable(kToMealMaster, "\n\nEnd of conversions to MealMaster\n");
  if (iFlagCC) RunConversionTable(kToCompuChef, "\n\nEnd of Conversions to CompuChef\n");
  if (iFlagVT) ConsoleWrite("\n\nEnd of Conversions to Vittles\n");
  if (iFlagTB) ConsoleWrite("\n\nEnd of Conversions to Tabulet\n");
}

int64_t RecipesConvertedInto(RecipeFormatId target) {
  auto given = [](const auto& table) {
    int64_t recipes = 0;
    for (const Conversion& row : table) {
      if (iRecipeCount[row.source] > 0) recipes += iRecipeCount[row.source];
    }
    return recipes;
  };
  if (target == kLarderly && iFlagLD) return given(kToLarderly);
  if (target == kMealMaster && iFlagMM) return given(kToMealMaster);
  if (target == kCompuChef && iFlagCC) return given(kToCompuChef);
  return 0;
}

void CloseAllFiles() {
  if (fpInput) fpInput->Close();
  fpInput.reset();
  // All of them are closed before any failure is told, so that every file
  // the disk could not take is named, in this order.
  std::unique_ptr<DosFile>* const kClosingOrder[] = {
      &fpSplit[kLarderly], &fpSplit[kMealMaster], &fpSplit[kCompuChef], &fpSplit[kMrs],
      &fpSplit[kTabulet],  &fpSplit[kVittles],    &fpSplit[kOther]};
  CloseAllChecked(kClosingOrder);
}
