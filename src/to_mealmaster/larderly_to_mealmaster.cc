// Larderly to Meal-Master, first pass: the export begin and end lines become
// the Meal-Master header and end lines, the title and the first keywords line
// of a recipe its title and categories lines (with the fixed servings line),
// the source's servings line an "Orig-" note, and every other line goes to the
// ingredient rewriting.
#include <string>

#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

constexpr std::string_view kTitleMarker = "Title:";
constexpr std::string_view kKeywordsMarker = "Keywords:";

// Set once a recipe's first keywords line has been written; its end line clears it.
bool categories_written = false;

bool HasServings(std::string_view line) { return Contains(line, "Servings:"); }
bool IsExportBegin(std::string_view line) { return StartsWithFirst(line, szLDBegin, 19); }
bool IsExportEnd(std::string_view line) { return StartsWithFirst(line, szLDEnd, 18); }
bool HasTitle(std::string_view line) { return Contains(line, kTitleMarker); }
bool HasKeywords(std::string_view line) { return Contains(line, kKeywordsMarker); }

// The source's servings line, kept as a note with an empty line after it.
void WriteServingsNote(FirstPass& pass, Line& line) {
  pass.work.Write("  Orig-");
  pass.work.Write(line.view());
  pass.work.Write("\n");
}

void WriteHeader(FirstPass& pass, Line&) { WriteMMHeader(pass); }

void WriteEnd(FirstPass& pass, Line&) {
  WriteMMEnd(pass);
  categories_written = false;
}

// "     Title: " and the title, ending with the source line's own line end.
void WriteTitle(FirstPass& pass, Line& line) {
  std::string_view text = line.view();
  size_t at = text.find(kTitleMarker);
  pass.work.Write("     ");
  if (TextFrom(text, at + kTitleMarker.size()).starts_with(' ')) {
    pass.work.Write(text.substr(at));
  } else {
    pass.work.Write("Title: ");
    pass.work.Write(text.substr(text.find(':') + 1));
  }
}

// "Categories:" and the keywords, each comma turned into a blank. The line is
// built whole, however long its keywords make it.
std::string CategoriesLine(std::string_view line) {
  std::string_view keywords = TextFrom(line, line.find(kKeywordsMarker) + kKeywordsMarker.size());
  std::string text(szMMCategories.substr(0, 11));
  if (!keywords.starts_with(' ')) text += ' ';
  text += keywords;
  std::string joined;
  joined.reserve(text.size() + 16);
  AppendCommaPieces(text, joined);
  // The line end and the last blank go; a line without its line end loses
  // its last character instead.
  joined.resize(joined.size() >= 2 ? joined.size() - 2 : 0);
  return joined;
}

void WriteCategoriesOnce(FirstPass& pass, Line& line) {
  if (!categories_written) {
    pass.work.Write(CategoriesLine(line.view()));
    pass.work.Write("\n");
    pass.work.Write(kFixedServings);
    pass.work.Write("\n");
    // The empty line that follows the keywords line in a Larderly export.
    ReadNextLine(pass, line);
  }
  categories_written = true;
}

constexpr FirstPassRule kLarderlyRules[] = {
    {HasServings, WriteServingsNote},
    {IsExportBegin, WriteHeader},
    {IsExportEnd, WriteEnd},
    {HasTitle, WriteTitle},
    {HasKeywords, WriteCategoriesOnce},
};

}  // namespace

int LarderlyToMealMaster() {
  categories_written = false;
  return RunMealMasterFirstPass(
      {kLarderly, kLarderlyRules, "Pass 1 of LD to MM Conversion successful\n"});
}
