// Rewriting of one recipe line into a Meal-Master ingredient line: a
// right-aligned quantity field, the unit code of the measure word found next
// to the number, and the ingredient text. The rewriter alone decides whether
// a line is an ingredient line; any other line comes back as it was.
#include "to_mealmaster/mealmaster_rewrite.h"

#include <cstring>
#include <string_view>

#include "lists/reference_index.h"
#include "lists/reference_lists.h"
#include "recipe/leading_number.h"

int iVittlesPass = 0;

namespace {

// The unit code each measure group appends, by the last measure table index
// of the group; MEASLIST.TXT lists its words in this order.
struct MeasureGroup {
  int last_index;
  std::string_view code;
};
constexpr MeasureGroup kMeasureGroups[] = {
    {17, " T  "},          // tablespoon
    {32, " ts "},          // teaspoon
    {42, " pt "},          // pint
    {52, " cn "},          // can
    {68, " lb "},          // pound
    {84, " oz "},          // ounce
    {94, " ea quarts "},   // quart: unit "ea", and the word opens the text
    {102, " c  "},         // cup
    {168, " ea "},         // gallon, package, each
};
constexpr std::string_view kOtherMeasureCode = " x  ";
constexpr std::string_view kNoMeasureCode = " ea ";
constexpr std::string_view kIngredientHead = "      1 ea ";
constexpr std::string_view kMinutesMarker = " minu";

// How far after the start of the number a measure word may begin.
constexpr size_t kMeasureReach = 6;
constexpr size_t kVittlesMeasureReach = 8;
// A measure word must begin before this position.
constexpr size_t kMeasureLimit = 20;
// An ingredient name must begin at this position or later.
constexpr size_t kIngredientStart = 31;
// A longer new line is cut to kCutLength characters.
constexpr size_t kLongestLine = 80;
constexpr size_t kCutLength = 79;

std::string_view MeasureCode(int index) {
  for (const MeasureGroup& group : kMeasureGroups) {
    if (index <= group.last_index) return group.code;
  }
  return kOtherMeasureCode;
}

// The line from `from` to its end; a start that would skip the line end
// starts at the line end instead, so the new line keeps it.
std::string_view RestFrom(std::string_view line, size_t from) {
  size_t line_end = (!line.empty() && line.back() == '\n') ? line.size() - 1 : line.size();
  return line.substr(from < line_end ? from : line_end);
}

// The new line is built whole before its cut; the longest one (10 quantity
// characters, 11 of unit code, 79 of text) fits a Line with room to spare.
void Append(Line& built, std::string_view text) {
  size_t room = Line::kCapacity - built.length;
  size_t take = text.size() < room ? text.size() : room;
  std::memcpy(built.text + built.length, text.data(), take);
  built.length += take;
}

// The first measure entry that occurs near enough to the number and before
// the position limit; its index, and where the text after it begins.
struct MeasureMatch {
  int index = -1;
  size_t rest_from = 0;
};

MeasureMatch FindMeasure(std::string_view line, size_t number_position) {
  const size_t reach = iVittlesPass ? kVittlesMeasureReach : kMeasureReach;
  ReferenceMatch match = FindMeasureEntry(line, number_position, reach, kMeasureLimit);
  if (match.index < 0) return {};
  return {match.index, match.at + MeasureEntry(match.index).size()};
}

void BuildQuantityLine(std::string_view line, const LeadingNumber& number, Line& built) {
  size_t open = line.find('(');
  size_t slash = line.find('/');
  bool fraction = slash != std::string_view::npos &&
                  (open == std::string_view::npos || slash < open);
  size_t d = fraction ? slash - number.text_at - 1 : 0;
  // A "/" this far from the number belongs to later text ("2 tablespoons
  // butter, or 1/2 stick"): the line keeps its whole-number field.
  if (d >= 5) fraction = false;

  if (fraction) {
    Append(built, std::string_view("    ", d < 3 ? 4 - d : 1));
    // The field ends with the first character after the "/", but never takes
    // in the line end, which stays at the end of the new line.
    std::string_view field = line.substr(number.text_at, d + 3);
    if (!field.empty() && field.back() == '\n') field.remove_suffix(1);
    Append(built, field);
  } else {
    Append(built, number.value < 10 ? "      " : "     ");
    Append(built, line.substr(number.text_at, number.text_end - number.text_at));
  }

  MeasureMatch measure = FindMeasure(line, number.text_at);
  if (measure.index >= 0) {
    Append(built, MeasureCode(measure.index));
    Append(built, RestFrom(line, measure.rest_from));
  } else {
    Append(built, kNoMeasureCode);
    // A fraction's text starts after the "/", one denominator character and
    // the character after it.
    Append(built, RestFrom(line, fraction ? slash + 3 : number.text_end));
  }
}

// One "each" of the first ingredient name that ends the line far enough to
// the right; false when there is none.
bool BuildIngredientLine(std::string_view line, Line& built) {
  ReferenceMatch match = FindIngredientEntry(line, kIngredientStart);
  if (match.index < 0) return false;
  Append(built, kIngredientHead);
  Append(built, line.substr(match.at));
  return true;
}

}  // namespace

void RewriteMealMasterIngredient(Line* line) {
  std::string_view text = line->view();
  LeadingNumber number = ReadLeadingNumber(text);
  if (number.value != 0) {
    // Numbered steps ("1." "2)"), decimals ("1.5") and times ("5 minutes")
    // are no quantities.
    std::string_view after = text.substr(number.text_end);
    if (after.starts_with('.') || after.starts_with(')') || after.starts_with(kMinutesMarker)) {
      number.value = 0;
    }
  }

  Line built;
  if (number.value > 0) {
    BuildQuantityLine(text, number, built);
  } else if (!BuildIngredientLine(text, built)) {
    return;
  }
  if (built.length > kLongestLine) built.length = kCutLength;
  line->Assign(built.view());
}

// Interim: a line longer than one read is left as it is.
void RewriteMealMasterIngredient(std::string* line) {
  if (line->size() > Line::kReadLimit) return;
  Line piece;
  piece.Assign(*line);
  RewriteMealMasterIngredient(&piece);
  line->assign(piece.view());
}

// Interim: the line as it stands.
void AppendMealMasterIngredientLines(std::string_view line, std::string* out) {
  out->append(line);
}
