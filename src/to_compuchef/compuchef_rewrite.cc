// Rewriting of recipe lines into the CompuChef quantity, unit and text
// columns, with the measure table for the unit and the ingredient table for
// lines that name an ingredient without a quantity.
#include "to_compuchef/compuchef_rewrite.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "lists/reference_index.h"
#include "lists/reference_lists.h"
#include "recipe/leading_number.h"

namespace {

// The unit field of each measure group, by the last table index of the group.
struct UnitRow {
  int last_index;
  std::string_view unit;
};
constexpr UnitRow kUnitFields[] = {
    {17, "Tbsp  "}, {32, "tsp   "},  {42, "pt    "},  {52, "can   "},
    {68, "lb    "}, {84, "oz    "},  {94, "qt    "},  {102, "cup   "},
    {117, "gal   "}, {135, "pkg   "}, {168, "ea    "}, {kMaxReferenceEntries, "x     "},
};

constexpr std::string_view kNoMeasureUnit = "ea    ";
constexpr std::string_view kOneEachHead = "       1         ea    ";

// A measure word counts when it begins within the first 20 characters of the
// line and no more than 17 characters after the start of the quantity.
constexpr size_t kMeasureColumnLimit = 20;
constexpr size_t kMeasureReach = 17;
// An ingredient name counts when it begins at column 32 or later.
constexpr size_t kIngredientFirstPosition = 31;
// A longer result loses its end, line end included.
constexpr size_t kLongestResult = 80;
constexpr size_t kCutLength = 79;

// The rewritten line under construction: room for the widest quantity field,
// a unit field and a whole line.
struct Result {
  char text[32 + Line::kCapacity];
  size_t length = 0;

  void Append(std::string_view s) {
    size_t n = std::min(s.size(), sizeof text - length);
    std::memcpy(text + length, s.data(), n);
    length += n;
  }
  void Blanks(size_t n) {
    n = std::min(n, sizeof text - length);
    std::memset(text + length, ' ', n);
    length += n;
  }
};

enum class Fraction { kNone, kPlain, kMixed };

// Where the line's own text ends: at its line end, or at its last character.
size_t LineEndPosition(std::string_view line) {
  size_t end = line.find('\n');
  return end == std::string_view::npos ? line.size() : end;
}

// A quantity of a step number, minutes or inches is no ingredient quantity.
int IngredientQuantity(std::string_view line, const LeadingNumber& number) {
  if (number.value <= 0) return 0;
  std::string_view after = line.substr(number.text_end);
  if (after.starts_with('.') || after.starts_with(')')) return 0;
  if (after.starts_with(" minu") || after.starts_with(" inch")) return 0;
  return number.value;
}

Fraction FindFraction(std::string_view line, size_t quantity_at, size_t* slash) {
  size_t f = line.find('/');
  size_t p = line.find('(');
  if (f == std::string_view::npos || f <= quantity_at) return Fraction::kNone;
  if (p != std::string_view::npos && p < f) return Fraction::kNone;
  *slash = f;
  if (f == quantity_at + 1) return Fraction::kPlain;
  // A "/" 6 or more characters after the quantity belongs to the text: the line is a whole number.
  if (f - quantity_at >= 6) return Fraction::kNone;
  return Fraction::kMixed;
}

// The quantity's characters in a field of `width`; a line end among them
// stays out, so the rewritten line is never broken inside its field.
void AppendQuantityText(Result& result, std::string_view piece, size_t width) {
  piece = piece.substr(0, LineEndPosition(piece));
  result.Append(piece);
  result.Blanks(width - piece.size());
}

void AppendQuantityField(Result& result, std::string_view line, const LeadingNumber& number,
                         Fraction fraction, size_t slash) {
  size_t s = number.text_at;
  switch (fraction) {
    case Fraction::kPlain:
      result.Blanks(7);
      AppendQuantityText(result, line.substr(s, 3), 3);
      result.Blanks(6);
      break;
    case Fraction::kMixed: {
      size_t distance = slash - s;
      result.Blanks(10 - distance);
      AppendQuantityText(result, line.substr(s, distance + 2), distance + 2);
      result.Blanks(4);
      break;
    }
    case Fraction::kNone:
      result.Blanks(7);
      result.Append(line.substr(s, number.text_end - s));
      result.Blanks(number.value <= 9 ? 8 : 7);
      break;
  }
}

// The first measure entry in table order that is accepted; `text_at` is
// where the text after it begins.
bool FindMeasure(std::string_view line, size_t quantity_at, int* index, size_t* text_at) {
  ReferenceMatch match = FindMeasureEntry(line, quantity_at, kMeasureReach, kMeasureColumnLimit);
  if (match.index < 0) return false;
  *index = match.index;
  *text_at = std::min(match.at + MeasureEntry(match.index).size(), line.size());
  return true;
}

std::string_view UnitField(int measure_index) {
  for (const UnitRow& row : kUnitFields) {
    if (measure_index <= row.last_index) return row.unit;
  }
  return kUnitFields[std::size(kUnitFields) - 1].unit;
}

void BuildQuantityLine(Result& result, std::string_view line, const LeadingNumber& number) {
  size_t slash = 0;
  Fraction fraction = FindFraction(line, number.text_at, &slash);
  AppendQuantityField(result, line, number, fraction, slash);
  int measure = 0;
  size_t text_at = 0;
  if (FindMeasure(line, number.text_at, &measure, &text_at)) {
    result.Append(UnitField(measure));
  } else {
    result.Append(kNoMeasureUnit);
    // Past the denominator and its blank, but never past the line end, so the line keeps it.
    text_at = fraction == Fraction::kNone ? number.text_end
                                          : std::min(slash + 3, LineEndPosition(line));
  }
  result.Append(line.substr(text_at));
}

// A line without a quantity that ends with an ingredient name from column 32 on.
bool BuildIngredientLine(Result& result, std::string_view line) {
  ReferenceMatch match = FindIngredientEntry(line, kIngredientFirstPosition);
  if (match.index < 0) return false;
  result.Append(kOneEachHead);
  result.Append(line.substr(match.at));
  return true;
}

}  // namespace

void RewriteCompuChefIngredient(Line* line) {
  std::string_view text = line->view();
  LeadingNumber number = ReadLeadingNumber(text);
  Result result;
  if (IngredientQuantity(text, number) > 0) {
    BuildQuantityLine(result, text, number);
  } else if (!BuildIngredientLine(result, text)) {
    return;
  }
  size_t kept = result.length > kLongestResult ? kCutLength : result.length;
  line->Assign(std::string_view(result.text, kept));
}

// Interim: a line longer than one read is left as it is.
void RewriteCompuChefIngredient(std::string* line) {
  if (line->size() > Line::kReadLimit) return;
  Line piece;
  piece.Assign(*line);
  RewriteCompuChefIngredient(&piece);
  line->assign(piece.view());
}
