// The shape that the first passes into Meal-Master share. Each reads its
// source split file line by line into TEMPBOOK, gives every line to the first
// of its rules that applies and rewrites any other line as an ingredient line;
// then it closes TEMPBOOK, prints its pass-1 message and runs the second pass.
// A converter supplies only its rule table and the helpers below.
#ifndef RECXLATE_TO_MEALMASTER_FIRST_PASS_H_
#define RECXLATE_TO_MEALMASTER_FIRST_PASS_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/dos_file.h"
#include "platform/line.h"
#include "split/recipe_formats.h"

struct FirstPass {
  DosFile& source;
  DosFile& work;  // TEMPBOOK
};

struct FirstPassRule {
  bool (*applies)(std::string_view line);
  void (*write)(FirstPass& pass, Line& line);
};

struct FirstPassConversion {
  RecipeFormatId source;
  std::span<const FirstPassRule> rules;
  std::string_view pass1_message;
  bool vittles_mode = false;  // iVittlesPass set through both passes
};

int RunMealMasterFirstPass(const FirstPassConversion& conversion);

// Reads the next line of a recipe's fixed block, taken by its position,
// without a test for the end of the file: there it yields an empty line, and
// the main loop's next read ends the pass.
void ReadNextLine(FirstPass& pass, Line& line);

// The text of `line` from position `from` on; empty when the line is shorter.
std::string_view TextFrom(std::string_view line, size_t from);

// Appends the pieces of `text` between its commas, each followed by one
// blank; empty pieces are left out, so every comma becomes a blank.
void AppendCommaPieces(std::string_view text, std::string& out);

// Writes `prefix` and `text` as one line: a title or categories line ends
// with a line end even when its text is missing or was cut off.
void WriteFieldLine(FirstPass& pass, std::string_view prefix, std::string_view text);

// Writes a source line copied unchanged into a fixed block. A last fragment
// of the file gets a line end so that the next fixed line does not join it; a
// 79-character piece stays open, its rest follows.
void WriteCopiedLine(FirstPass& pass, std::string_view line);

// `szMMHeader` or `szMMEnd` followed by a line end.
void WriteMMHeader(FirstPass& pass);
void WriteMMEnd(FirstPass& pass);
// The rule for a source end line that only becomes `szMMEnd`.
void WriteEndInstead(FirstPass& pass, Line& line);

// The servings line that every converted recipe gets.
inline constexpr std::string_view kFixedServings = "  Servings:  4";

#endif  // RECXLATE_TO_MEALMASTER_FIRST_PASS_H_
