// The conversion of Larderly recipes into CompuChef: the first pass writes a
// CompuChef skeleton of every recipe to TEMPBOOK, one rule per kind of
// Larderly line, and the second pass finishes it into COMPCHEF. Lines are read
// whole; no text of a recipe is dropped with a marker or a second title line.
#include "to_compuchef/to_compuchef.h"

#include <string>
#include <string_view>

#include "recipe/fixed_lines.h"
#include "recipe/line_reader.h"
#include "recipe/words.h"
#include "recipe/work_file.h"
#include "split/recipe_formats.h"
#include "to_compuchef/compuchef_first_pass.h"
#include "to_compuchef/compuchef_fixed_lines.h"
#include "to_compuchef/compuchef_rewrite.h"
#include "to_compuchef/compuchef_second_pass.h"

namespace {

constexpr std::string_view kTitleMarker = "Title:";
constexpr std::string_view kKeywordsMarker = "Keywords:";
// The begin line is known by the first 19 characters of szLDBegin.
constexpr size_t kBeginTestLength = 19;

// Set once a recipe's title frame is written, so later title lines of the
// same recipe are dropped; the recipe's end line clears it.
bool title_written = false;

bool IsServingsLine(std::string_view line) { return Contains(line, "Servings:"); }
// A section marker inside a line of text leaves that line to the rewriting.
bool IsIngredientsMarker(std::string_view line) { return IsMarkerLine(line, {"INGREDIENTS -"}); }
bool IsDirectionsMarker(std::string_view line) { return IsMarkerLine(line, {"DIRECTIONS -"}); }
bool IsBeginLine(std::string_view line) {
  return StartsWithFirst(line, szLDBegin, kBeginTestLength);
}
bool IsEndLine(std::string_view line) { return Contains(line, szLDEnd); }
// A title or keywords marker with text before it stands inside a sentence.
bool IsTitleLine(std::string_view line) { return MarkerLeads(line, kTitleMarker); }
bool IsKeywordsLine(std::string_view line) { return MarkerLeads(line, kKeywordsMarker); }
bool IsAnyLine(std::string_view) { return true; }

void WriteRewrittenLine(std::string& line, DosFile& work) {
  RewriteCompuChefIngredient(&line);
  work.Write(line);
}

// The servings line waits for the directions behind its note prefix; the
// empty line after it comes from its own line end and the one written here.
void WriteServingsNote(std::string& line, DosFile& work) {
  work.Write(szOrig);
  work.Write(line);
  work.Write("\n");
}

void WriteNothing(std::string&, DosFile&) {}

// The banner gets one line end; an empty line after it comes only from the
// source. Text around the end marker is the recipe's: it goes first, as a
// line of its own.
void WriteBanner(std::string& line, DosFile& work) {
  size_t at = line.find(szLDEnd);
  if (!HoldsNoWord(std::string_view(line).substr(0, at)) ||
      !HoldsNoWord(std::string_view(line).substr(at + szLDEnd.size()))) {
    line.erase(at, szLDEnd.size());
    if (!line.ends_with('\n')) line += '\n';
    WriteRewrittenLine(line, work);
  }
  work.Write(szCCBanner);
  work.Write("\n");
  title_written = false;
}

// Title, servings and keywords lines past 79 characters are written whole,
// never cut. A further title line of the same recipe waits for the
// directions as a note, like the servings line.
void WriteTitleBlock(std::string& line, DosFile& work) {
  if (title_written) {
    work.Write(szOrig);
    work.Write(line);
    if (!line.ends_with('\n')) work.Write("\n");
    return;
  }
  std::string_view text = line;
  text.remove_prefix(text.find(kTitleMarker) + kTitleMarker.size());
  text = text.substr(0, text.find('\n'));
  work.Write(szCCStars);
  work.Write("\n");
  work.Write(szCCTitleOpen);
  work.Write(text);
  work.Write(szCCTitleClose);
  work.Write("\n");
  work.Write(szCCStars);
  work.Write("\n\n");
  title_written = true;
}

void WriteCategoriesBlock(std::string& line, DosFile& work) {
  static std::string categories;
  BuildCompuChefCategories(line, &categories);
  work.Write(categories);
  work.Write("\n\n");
  work.Write(szCCCalories);
  work.Write("\n");
  work.Write(szCCFatGrams);
  work.Write("\n");
  work.Write(szCCCholesterol);
  work.Write("\n\n");
  work.Write(szCCIngredients);
  work.Write("\n");
}

// Every Larderly line is handled by the first row whose test it passes.
struct FirstPassRow {
  bool (*matches)(std::string_view line);
  void (*write)(std::string& line, DosFile& work);
};
constexpr FirstPassRow kFirstPassRows[] = {
    {IsServingsLine, WriteServingsNote},
    {IsIngredientsMarker, WriteNothing},
    {IsDirectionsMarker, WriteNothing},
    {IsBeginLine, WriteNothing},
    {IsEndLine, WriteBanner},
    {IsTitleLine, WriteTitleBlock},
    {IsKeywordsLine, WriteCategoriesBlock},
    {IsAnyLine, WriteRewrittenLine},
};

}  // namespace

void BuildCompuChefCategories(std::string_view keywords_line, std::string* categories) {
  std::string_view keywords = keywords_line;
  keywords.remove_prefix(keywords.find(kKeywordsMarker) + kKeywordsMarker.size());
  std::string& out = *categories;
  out.clear();
  out.reserve(szCCCategories.size() + 2 * keywords.size() + 2);
  // Commas separate the pieces, a run of them like one; each piece keeps its
  // own blanks and is followed by one blank.
  auto append_piece = [&out](std::string_view piece) {
    out.append(piece);
    out.push_back(' ');
  };
  // The first piece is szCCCategories, a blank unless the keywords bring
  // one, and the keywords up to the first comma.
  size_t comma = keywords.find(',');
  out.append(szCCCategories);
  if (!keywords.starts_with(' ')) out.push_back(' ');
  append_piece(keywords.substr(0, comma));
  for (size_t at = comma; at < keywords.size();) {
    size_t next = keywords.find(',', at + 1);
    if (next == std::string_view::npos) next = keywords.size();
    if (next > at + 1) append_piece(keywords.substr(at + 1, next - at - 1));
    at = next;
  }
  // The blank after the last piece goes, and the line end only when the line
  // had one, so a keywords line without one keeps its last character.
  out.pop_back();
  if (out.back() == '\n') out.pop_back();
}

void LarderlyToWorkFile(DosFile& larderly, DosFile& work) {
  title_written = false;
  LineReader reader(larderly);
  std::string& line = reader.line();
  while (reader.Next()) {
    // The rest of a line too long for one read follows its first piece.
    if (reader.rest_of_line()) {
      work.Write(line);
    } else {
      for (const FirstPassRow& row : kFirstPassRows) {
        if (row.matches(line)) {
          row.write(line, work);
          break;
        }
      }
    }
  }
}

int LarderlyToCompuChef() {
  std::unique_ptr<DosFile> work = CreateWorkFile();
  StartSecondPass(*work, *fpSplit[kCompuChef], SettleCompuChefRecipes);
  LarderlyToWorkFile(*fpSplit[kLarderly], *work);
  FinishPasses(work, "Pass 1 of LD to CC Conversion successful\n");
  return 0;
}
