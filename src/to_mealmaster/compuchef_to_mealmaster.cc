// The CompuChef recipes of COMPCHEF as Meal-Master recipes appended to
// MEALMAST, in a single pass: the header block is read at its fixed distances
// from the banner, the ingredient block goes through the ingredient rewriting
// up to the DIRECTIONS heading, and the lines after it are indented.
#include <string_view>

#include "platform/line.h"
#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "recipe/sub_heading.h"
#include "to_mealmaster/mealmaster_rewrite.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// Tested over their first kBannerTest and kClosingTest characters.
constexpr std::string_view kBanner = "    ***********";
constexpr size_t kBannerTest = 15;
constexpr std::string_view kClosing = "    *** Recipe Via Compu-Chef";
constexpr size_t kClosingTest = 28;

constexpr std::string_view kTitleMark = "* ";
constexpr std::string_view kServingsMark = "Servings:";
constexpr std::string_view kServingsLabel = "  Servings:";
constexpr std::string_view kDirections = "    DIRECTIONS";
constexpr std::string_view kSubHeadingMark = "---";
constexpr std::string_view kIndent = "  ";

// A run of "-" and "+" this long is a rule, not a sub-heading.
constexpr size_t kRuleRun = 50;
// Indented lines longer than this keep this many characters
// and a line end.
constexpr size_t kCutLength = 78;


// The header lines between the ones that are used.
constexpr int kLinesToCategories = 3;  // the frame's last line, an empty line, categories
constexpr int kLinesToServings = 2;    // an empty line, the servings line
constexpr int kLinesDropped = 4;       // fat, cholesterol, an empty line, INGREDIENTS

bool ReadCompuChefLine(Line& line) {
  line.Clear();
  return fpSplit[kCompuChef]->ReadLine(line);
}

// Reads `count` lines and keeps the last; false at the end of COMPCHEF.
bool SkipTo(Line& line, int count) {
  for (int i = 0; i < count; ++i) {
    if (!ReadCompuChefLine(line)) return false;
  }
  return true;
}

void WriteEndLine(DosFile& out) {
  // The end line gets its own line end, so the next line written starts afresh.
  out.Write(szMMEnd);
  out.Write("\n");
}

// `label` and the text that follows `mark` in the line, written whole however
// long. A line without the mark has no field to take, so all of it follows
// the label and nothing is lost; the line written always ends with a line end.
void WriteHeaderField(DosFile& out, std::string_view label, std::string_view line,
                      std::string_view mark) {
  size_t at = line.find(mark);
  std::string_view text = at == std::string_view::npos ? line : line.substr(at + mark.size());
  out.Write(label);
  out.Write(text);
  if (!text.ends_with('\n')) out.Write("\n");
}

// The directions and whatever stands outside a header or ingredient block.
void WriteIndented(DosFile& out, std::string_view line) {
  if (line.starts_with(kIndent)) {
    out.Write(line);
    return;
  }
  out.Write(kIndent);
  if (line.size() > kCutLength) {
    out.Write(line.substr(0, kCutLength));
    out.Write("\n");
  } else {
    out.Write(line);
  }
}

// The run of "-" and "+" at the line's first "---" becomes exactly 36 dashes;
// the text in front of it is dropped, and a rule-length run drops the line.
void WriteSubHeading(DosFile& out, std::string_view line, size_t at) {
  size_t run = DashOrPlusRun(line, at);
  if (run >= kRuleRun) return;
  std::string heading;
  BuildSubHeading(line.substr(at + run), heading);
  out.Write(heading);
}

// The lines from the first ingredient to the DIRECTIONS heading, which is
// not written. False when COMPCHEF ends first: the conversion then ends too.
bool ConvertIngredientBlock(DosFile& out, bool& ingredient_block) {
  Line line;
  for (;;) {
    if (!ReadCompuChefLine(line)) return false;
    std::string_view text = line.view();
    if (Contains(text, kDirections)) {
      ingredient_block = false;
      return true;
    }
    // A recipe without directions ends at its closing line, which would
    // otherwise hold the block open into the next recipe.
    if (StartsWithFirst(text, kClosing, kClosingTest)) {
      WriteEndLine(out);
      return true;
    }
    if (size_t at = text.find(kSubHeadingMark); at != std::string_view::npos) {
      WriteSubHeading(out, text, at);
      continue;
    }
    Line work = line;
    RewriteMealMasterIngredient(&work);
    out.Write(work.view());
    // A rewritten line cut to length keeps the line end of the line it came from.
    if (line.view().ends_with('\n') && !work.view().ends_with('\n')) out.Write("\n");
  }
}

// The banner has been read: the Meal-Master header, title, categories and
// servings lines from the header block, then the ingredient block. False when
// COMPCHEF ends inside the recipe's header block or ingredient block; the
// lines read before stay written and nothing is made up for the missing ones.
bool ConvertRecipe(DosFile& out, bool& ingredient_block) {
  out.Write(szMMHeader);
  out.Write("\n\n");
  Line line;
  if (!ReadCompuChefLine(line)) return false;
  WriteHeaderField(out, szMMTitle, line.view(), kTitleMark);
  if (!SkipTo(line, kLinesToCategories)) return false;
  WriteHeaderField(out, szMMCategories, line.view(), szMMCategories);
  if (!SkipTo(line, kLinesToServings)) return false;
  WriteHeaderField(out, kServingsLabel, line.view(), kServingsMark);
  if (!SkipTo(line, kLinesDropped)) return false;
  if (!ingredient_block) return true;
  return ConvertIngredientBlock(out, ingredient_block);
}

}  // namespace

int CompuChefToMealMaster() {
  DosFile& out = *fpSplit[kMealMaster];
  // Cleared by a DIRECTIONS heading and set again by a closing line, so a
  // recipe that lost its closing line leaves the next one unrewritten.
  bool ingredient_block = true;
  Line line;
  for (;;) {
    if (!ReadCompuChefLine(line)) return 0;
    std::string_view text = line.view();
    if (StartsWithFirst(text, kBanner, kBannerTest)) {
      if (!ConvertRecipe(out, ingredient_block)) return 0;
    } else if (StartsWithFirst(text, kClosing, kClosingTest)) {
      WriteEndLine(out);
      ingredient_block = true;
    } else {
      WriteIndented(out, text);
    }
  }
}
