// Larderly to Meal-Master, first pass: the export begin and end lines become
// the Meal-Master header and end lines, the title and the first keywords line
// of a recipe its title and categories lines (with the fixed servings line),
// the source's servings line and any further keywords line "Orig-" notes, and
// every other line goes to the ingredient rewriting.
#include <string>

#include "recipe/fixed_lines.h"
#include "recipe/marker_search.h"
#include "recipe/words.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

constexpr std::string_view kTitleMarker = "Title:";
constexpr std::string_view kKeywordsMarker = "Keywords:";
constexpr std::string_view kServingsMarker = "Servings:";

// Set once a recipe's first keywords line has been written; its end line clears it.
bool categories_written = false;

bool HasServings(std::string_view line) { return ContainsByLast(line, kServingsMarker); }
bool IsExportBegin(std::string_view line) { return StartsWithFirst(line, szLDBegin, 19); }
bool IsExportEnd(std::string_view line) { return StartsWithFirst(line, szLDEnd, 18); }
// A marker with text before it stands inside a sentence of the recipe: that
// line is no title or keywords line, and goes on as text.
bool HasTitle(std::string_view line) { return MarkerLeads(line, kTitleMarker); }
bool HasKeywords(std::string_view line) { return MarkerLeads(line, kKeywordsMarker); }

// The source's servings line, kept as a note with an empty line after it.
void WriteServingsNote(FirstPass& pass, std::string_view& line) {
  pass.Write(kNotePrefix);
  pass.Write(line);
  pass.Write("\n");
}

void WriteHeader(FirstPass& pass, std::string_view&) { WriteMMHeader(pass); }

void WriteEnd(FirstPass& pass, std::string_view&) {
  WriteMMEnd(pass);
  categories_written = false;
}

// "     Title: " and the title, ending with the source line's own line end.
void WriteTitle(FirstPass& pass, std::string_view& line) {
  std::string_view text = line;
  size_t at = text.find(kTitleMarker);
  pass.Write("     ");
  if (TextFrom(text, at + kTitleMarker.size()).starts_with(' ')) {
    pass.Write(text.substr(at));
  } else {
    pass.Write("Title: ");
    pass.Write(text.substr(text.find(':') + 1));
  }
}

// "Categories:" and the keywords, each comma turned into a blank. The line is
// built whole, however long its keywords make it.
const std::string& CategoriesLine(std::string_view line) {
  static std::string text;
  static std::string joined;
  std::string_view keywords = TextFrom(line, line.find(kKeywordsMarker) + kKeywordsMarker.size());
  text.assign(szMMCategories.substr(0, 11));
  if (!keywords.starts_with(' ')) text += ' ';
  text += keywords;
  joined.clear();
  AppendCommaPieces(text, joined);
  // The blank after the last piece goes, and the line end before it; the
  // last line of a file without a line end keeps its last character.
  if (!joined.empty()) joined.pop_back();
  if (joined.ends_with('\n')) joined.pop_back();
  return joined;
}

// The first keywords line of a recipe gives its categories; a further one
// has no place in the header and is kept as a note.
void WriteCategoriesOnce(FirstPass& pass, std::string_view& line) {
  if (categories_written) {
    WriteNote(pass, line);
    return;
  }
  categories_written = true;
  pass.Write(CategoriesLine(line));
  pass.Write("\n");
  pass.Write(kFixedServings);
  pass.Write("\n");
  // The empty line that follows the keywords line in a Larderly export.
  DropNextLineIfItHoldsNoWord(pass, line);
}

// The rules below take only a line that holds a colon (the three markers
// end in one) or that begins as the export's begin and end lines do, with a
// dash: most lines are neither, and are told here by one search for the
// colon instead of by five tests.
bool NoOtherRuleApplies(std::string_view line) {
  static_assert(szLDBegin[0] == '-' && szLDEnd[0] == '-');
  static_assert(kServingsMarker.back() == ':' && kTitleMarker.back() == ':' &&
                kKeywordsMarker.back() == ':');
  return !line.starts_with('-') && line.find(':') == std::string_view::npos;
}

constexpr FirstPassRule kLarderlyRules[] = {
    {NoOtherRuleApplies, WriteRewritten},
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
