// The shape that the first passes into Meal-Master share. Each reads its
// source split file a whole line at a time, as a view without a copy, gives
// every line to the first of its rules that applies and rewrites any other
// line as an ingredient line, all into TEMPBOOK; then it closes TEMPBOOK,
// prints its pass-1 message and runs the second pass. A converter supplies
// only its rule table and the helpers below. No text of a recipe is lost on
// the way: what has no place of its own in the Meal-Master frame goes on as
// an "  Orig-" note.
#ifndef RECXLATE_TO_MEALMASTER_FIRST_PASS_H_
#define RECXLATE_TO_MEALMASTER_FIRST_PASS_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/dos_file.h"
#include "recipe/line_reader.h"
#include "split/recipe_formats.h"

struct FirstPass {
  LineReader source;
  DosFile& work;  // TEMPBOOK
  // A rule has read the line in the buffer and handed it back: it goes
  // through the rules as if the main loop had read it.
  bool line_waiting = false;
  // The last text written has no line end yet (a piece of a long line).
  bool work_open = false;

  void Write(std::string_view text);
  // A line as it was read, or as the ingredient rewriting made it: its only
  // line feed, if any, is its last character (DosFile::WriteLine).
  void WriteLine(std::string_view line);
};

// A rule's `line` is a view of the line read, valid until the next read; a
// rule that reads on (ReadNextLine) is handed the new line through it.
struct FirstPassRule {
  bool (*applies)(std::string_view line);
  void (*write)(FirstPass& pass, std::string_view& line);
};

struct FirstPassConversion {
  RecipeFormatId source;
  std::span<const FirstPassRule> rules;
  std::string_view pass1_message;
  bool vittles_mode = false;  // iVittlesPass set through both passes
};

int RunMealMasterFirstPass(const FirstPassConversion& conversion);

// What the pass does with a line that no rule takes: writes it as the
// ingredient rewriting makes it. A rule table may give it a line that a
// quick look shows none of the table's other rules would take.
void WriteRewritten(FirstPass& pass, std::string_view& line);

// Reads the next line of a recipe's fixed block, taken by its position,
// without a test for the end of the file: there it yields an empty line, and
// the main loop's next read ends the pass.
void ReadNextLine(FirstPass& pass, std::string_view& line);

// Reads the line that a fixed block drops by its position. A line that holds
// no word goes; any other is no fixed line after all and is handed back to
// the rules, so its text stays in the recipe.
void DropNextLineIfItHoldsNoWord(FirstPass& pass, std::string_view& line);

// The text of a field taken by its position: the line from position `from`
// on. The skipped characters are the field's label (`label`, which may be
// empty) and blanks; when they hold any other word, the field begins right
// after a label that leads the line, or else it is the whole line, so no
// word is lost.
std::string_view FieldText(std::string_view line, size_t from, std::string_view label);

// The text of `line` from position `from` on; empty when the line is shorter.
std::string_view TextFrom(std::string_view line, size_t from);

// Appends the pieces of `text` between its commas, each followed by one
// blank; empty pieces are left out, so every comma becomes a blank.
void AppendCommaPieces(std::string_view text, std::string& out);

// Writes `prefix` and `text` as one line: a title or categories line ends
// with a line end even when its text is missing.
void WriteFieldLine(FirstPass& pass, std::string_view prefix, std::string_view text);

// Writes a source line copied unchanged into a fixed block, with a line end
// of its own when it is the last fragment of the file.
void WriteCopiedLine(FirstPass& pass, std::string_view line);

// Writes "  Orig-" and the line without its leading blanks: a source line of
// a fixed block whose text has no place in the Meal-Master header. The
// second pass puts it after the ingredient list.
void WriteNote(FirstPass& pass, std::string_view line);

// `szMMHeader` or `szMMEnd` followed by a line end.
void WriteMMHeader(FirstPass& pass);
void WriteMMEnd(FirstPass& pass);
// The rule for a source end line that only becomes `szMMEnd`.
void WriteEndInstead(FirstPass& pass, std::string_view& line);

// The servings line that every converted recipe gets.
inline constexpr std::string_view kFixedServings = "  Servings:  4";
// The prefix of a note.
inline constexpr std::string_view kNotePrefix = "  Orig-";

#endif  // RECXLATE_TO_MEALMASTER_FIRST_PASS_H_
