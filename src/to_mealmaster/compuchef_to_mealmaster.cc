// The CompuChef recipes of COMPCHEF as Meal-Master recipes appended to
// MEALMAST, in a single pass: the header block is read at its fixed distances
// from the banner, the ingredient block goes through the ingredient rewriting
// up to the DIRECTIONS heading, and the lines after it are indented. Lines are
// read and written whole. A header line that carries values the Meal-Master
// header has no place for (the calories, fat and cholesterol figures, or any
// text where the layout expects none) is kept as an "  Orig-" note after the
// ingredients.
#include <span>
#include <string>
#include <string_view>

#include "recipe/fixed_lines.h"
#include "recipe/line_reader.h"
#include "recipe/sub_heading.h"
#include "recipe/words.h"
#include "split/recipe_formats.h"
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
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kNotePrefix = "  Orig-";

// The words of the fixed header lines of the CompuChef layout; a header line
// with any other word carries a value of the recipe.
constexpr std::string_view kCaloriesLabels[] = {"Calories", "per", "serving", "Number", "of"};
constexpr std::string_view kFatLabels[] = {"Fat", "grams", "per", "serving", "Approx", "Cook",
                                           "Time"};
constexpr std::string_view kCholesterolLabels[] = {"Cholesterol", "per", "serving", "Marks", "E"};
constexpr std::string_view kIngredientsLabels[] = {"INGREDIENTS"};

struct Conversion {
  explicit Conversion(DosFile& compchef, DosFile& mealmast) : in(compchef), out(mealmast) {}

  LineReader in;
  DosFile& out;
  // Cleared by a DIRECTIONS heading and set again by a closing line, so a
  // recipe that lost its closing line leaves the next one unrewritten.
  bool ingredient_block = true;
  bool out_open = false;     // the last text written has no line end yet
  bool after_empty = false;  // the last line written is an empty line
  std::string notes;         // header lines kept for after the ingredients
  std::string built;         // sub-headings and ingredient lines, reused
  std::string ended;         // a rewritten line given back its line end
};

void NoteWritten(Conversion& c, std::string_view text) {
  if (text.back() == '\n') {
    c.after_empty = text.size() == 1 ? !c.out_open : text[text.size() - 2] == '\n';
  }
  c.out_open = text.back() != '\n';
}

void Write(Conversion& c, std::string_view text) {
  if (text.empty()) return;
  c.out.Write(text);
  NoteWritten(c, text);
}

// A line of COMPCHEF, or a piece of one, as it was read.
void WriteLine(Conversion& c, std::string_view line) {
  if (line.empty()) return;
  c.out.WriteLine(line);
  NoteWritten(c, line);
}

// The line read is c.in.view(), valid until the next read: the conversion
// only looks at its lines, and writes the rewritten ones from the rewriter's
// buffer.
bool Read(Conversion& c) { return c.in.NextView(); }

void WriteEndLine(Conversion& c) {
  // The end line gets its own line end, so the next line written starts afresh.
  Write(c, szMMEnd);
  Write(c, "\n");
}

// `label` and the text that follows `mark` in the line, written whole however
// long. A line without the mark, or with a word before it, has no field to
// take, so all of it follows the label and nothing is lost; the line written
// always ends with a line end.
void WriteHeaderField(Conversion& c, std::string_view label, std::string_view line,
                      std::string_view mark) {
  std::string_view text = MarkerLeads(line, mark) ? line.substr(line.find(mark) + mark.size())
                                                  : line;
  Write(c, label);
  Write(c, text);
  if (!text.ends_with('\n')) Write(c, "\n");
}

// Keeps the line as a note when `fixed`, its part that the layout fills with
// labels only, holds any other word.
void KeepAsNoteUnless(Conversion& c, std::string_view line, std::string_view fixed,
                      std::span<const std::string_view> labels) {
  if (HoldsOnlyLabels(fixed, labels)) return;
  c.notes += kNotePrefix;
  c.notes += line.substr(line.find_first_not_of(" \t"));
  if (!c.notes.ends_with('\n')) c.notes += '\n';
}

void KeepAsNoteUnlessLabels(Conversion& c, std::string_view line,
                            std::span<const std::string_view> labels) {
  KeepAsNoteUnless(c, line, line, labels);
}

// "  Servings:" and the number of servings. The labels before it stand in the
// layout; a calories figure among them is kept by a note of the whole line.
void WriteServingsField(Conversion& c, std::string_view line) {
  size_t at = line.find(kServingsMark);
  if (at == std::string_view::npos) {
    WriteHeaderField(c, kServingsLabel, line, kServingsMark);
    return;
  }
  Write(c, kServingsLabel);
  std::string_view text = line.substr(at + kServingsMark.size());
  Write(c, text);
  if (!text.ends_with('\n')) Write(c, "\n");
  KeepAsNoteUnless(c, line, line.substr(0, at), kCaloriesLabels);
}

// The notes follow the ingredient list after an empty line, which ends the
// list for a Meal-Master reader.
void WriteNotes(Conversion& c) {
  if (c.notes.empty()) return;
  if (!c.after_empty) Write(c, "\n");
  Write(c, c.notes);
  c.notes.clear();
}

// The directions and whatever stands outside a header or ingredient block,
// whole, behind two blanks unless they begin with two.
void WriteIndented(Conversion& c, std::string_view line) {
  if (!line.starts_with(kIndent)) Write(c, kIndent);
  WriteLine(c, line);
}

// The run of "-" and "+" at the line's first "---" becomes exactly 36 dashes
// before the rest of the line; a run that is only a rule drops the line.
void WriteSubHeading(Conversion& c, std::string_view line, size_t run_at) {
  if (IsRuleLine(line, run_at)) return;
  BuildWholeSubHeading(SubHeadingRest(line, run_at), c.built);
  Write(c, c.built);
}

void WriteIngredient(Conversion& c, std::string_view line) {
  std::string_view rewritten = RewrittenMealMasterIngredient(line);
  // A rewritten line keeps the line end of the line it came from.
  if (line.ends_with('\n') && !rewritten.ends_with('\n')) {
    c.ended.assign(rewritten);
    c.ended += '\n';
    rewritten = c.ended;
  }
  if (c.in.continues()) {
    Write(c, rewritten);
    return;
  }
  // Nearly every ingredient line fits one line: it is written as it is.
  if (FitsOneIngredientLine(rewritten)) {
    WriteLine(c, rewritten);
    return;
  }
  c.built.clear();
  AppendMealMasterIngredientLines(rewritten, &c.built);
  Write(c, c.built);
}

// The lines from the first ingredient to the DIRECTIONS heading. The heading
// is not written unless it holds more than its label. False when COMPCHEF
// ends first: the conversion then ends too.
bool ConvertIngredientBlock(Conversion& c) {
  for (;;) {
    if (!Read(c)) {
      WriteNotes(c);
      return false;
    }
    const std::string_view line = c.in.view();
    if (c.in.rest_of_line() && c.out_open) {
      WriteLine(c, line);
      continue;
    }
    if (Contains(line, kDirections)) {
      c.ingredient_block = false;
      WriteNotes(c);
      if (!IsMarkerLine(line, {"DIRECTIONS"})) WriteIndented(c, line);
      return true;
    }
    // A recipe without directions ends at its closing line, which would
    // otherwise hold the block open into the next recipe.
    if (StartsWithFirst(line, kClosing, kClosingTest)) {
      WriteNotes(c);
      WriteEndLine(c);
      return true;
    }
    if (size_t run_at = SubHeadingRunAt(line); run_at != std::string_view::npos) {
      WriteSubHeading(c, line, run_at);
      continue;
    }
    WriteIngredient(c, line);
  }
}

// The lines of the header block after the banner, in their order, and what
// becomes of each: a field of the Meal-Master header, or a fixed line of the
// CompuChef layout that goes unless it holds a word besides its labels.
struct HeaderLine {
  enum Kind { kTitle, kCategories, kServings, kFixed } kind;
  std::span<const std::string_view> labels = {};
};
constexpr HeaderLine kHeaderBlock[] = {
    {HeaderLine::kTitle},
    {HeaderLine::kFixed},  // the frame's last row
    {HeaderLine::kFixed},  // an empty line
    {HeaderLine::kCategories},
    {HeaderLine::kFixed},  // an empty line
    {HeaderLine::kServings},
    {HeaderLine::kFixed, kFatLabels},
    {HeaderLine::kFixed, kCholesterolLabels},
    {HeaderLine::kFixed},  // an empty line
    {HeaderLine::kFixed, kIngredientsLabels},
};

void ConvertHeaderLine(Conversion& c, const HeaderLine& header, std::string_view line) {
  switch (header.kind) {
    case HeaderLine::kTitle:
      WriteHeaderField(c, szMMTitle, line, kTitleMark);
      return;
    case HeaderLine::kCategories:
      WriteHeaderField(c, szMMCategories, line, szMMCategories);
      return;
    case HeaderLine::kServings:
      WriteServingsField(c, line);
      return;
    case HeaderLine::kFixed:
      KeepAsNoteUnlessLabels(c, line, header.labels);
      return;
  }
}

// The banner has been read: the Meal-Master header, title, categories and
// servings lines from the header block, then the ingredient block. False when
// COMPCHEF ends inside the recipe's header block or ingredient block; the
// lines read before stay written, the notes of the header too, and nothing is
// made up for the missing ones.
bool ConvertRecipe(Conversion& c) {
  Write(c, szMMHeader);
  Write(c, "\n\n");
  c.notes.clear();
  for (const HeaderLine& header : kHeaderBlock) {
    if (!Read(c)) {
      WriteNotes(c);
      return false;
    }
    ConvertHeaderLine(c, header, c.in.view());
  }
  if (!c.ingredient_block) {
    WriteNotes(c);
    return true;
  }
  return ConvertIngredientBlock(c);
}

}  // namespace

int CompuChefToMealMaster() {
  Conversion c(*fpSplit[kCompuChef], *fpSplit[kMealMaster]);
  for (;;) {
    if (!Read(c)) break;
    const std::string_view line = c.in.view();
    if (c.in.rest_of_line() && c.out_open) {
      WriteLine(c, line);
      continue;
    }
    if (StartsWithFirst(line, kBanner, kBannerTest)) {
      if (!ConvertRecipe(c)) break;
    } else if (StartsWithFirst(line, kClosing, kClosingTest)) {
      WriteEndLine(c);
      c.ingredient_block = true;
    } else {
      WriteIndented(c, line);
    }
  }
  // The next conversion appends to MEALMAST: its first line must not join ours.
  if (c.out_open) Write(c, "\n");
  return 0;
}
