// Rewriting of recipe lines into the CompuChef quantity, unit and text
// columns, with the measure table for the unit and the ingredient table for
// lines that name an ingredient without a quantity. Nothing of the line is
// lost: only blanks and the measure words that a unit field says are left
// out.
#include "to_compuchef/compuchef_rewrite.h"

#include <iterator>
#include <string_view>

#include "lists/reference_index.h"
#include "lists/reference_lists.h"
#include "recipe/ingredient_text.h"
#include "recipe/leading_number.h"

namespace {

// The unit field of each measure group, by the last table index of the
// group, and whether the field says the group's words: the words of the
// "each" group but "ea" and "each", and those past the groups, stay in the
// text after the field.
struct UnitRow {
  int last_index;
  std::string_view unit;
  bool says_word;
};
constexpr UnitRow kUnitFields[] = {
    {17, "Tbsp  ", true},  {32, "tsp   ", true},  {42, "pt    ", true},
    {52, "can   ", true},  {68, "lb    ", true},  {84, "oz    ", true},
    {94, "qt    ", true},  {102, "cup   ", true}, {117, "gal   ", true},
    {135, "pkg   ", true}, {168, "ea    ", false}, {kMaxReferenceEntries, "x     ", false},
};

constexpr std::string_view kNoMeasureUnit = "ea    ";
constexpr std::string_view kOneEachHead = "       1         ea    ";

// The quantity field: 16 characters while the quantity fits, wider after
// that with at least one blank before the unit field.
constexpr size_t kQuantityField = 16;
// A measure word counts when it begins within the first 20 characters of the
// line and no more than 17 characters after the start of the quantity, the
// blanks between the quantity and the word counted as one.
constexpr size_t kMeasureColumnLimit = 20;
constexpr size_t kMeasureReach = 17;
// An ingredient name counts when it begins at column 32 or later.
constexpr size_t kIngredientFirstPosition = 31;

// A quantity of a step number, minutes or inches is no ingredient quantity.
int IngredientQuantity(std::string_view line, const LeadingNumber& number) {
  if (number.value <= 0) return 0;
  std::string_view after = line.substr(number.text_end);
  if (after.starts_with('.') || after.starts_with(')')) return 0;
  if (after.starts_with(" minu") || after.starts_with(" inch")) return 0;
  return number.value;
}

// A whole number has its first digit in column 8 and 8 blanks after one
// digit, 7 after more; a plain fraction ("1/2") has its "/" in column 9 and a
// mixed number ("1 1/2") in column 11. A longer denominator takes the place
// of blanks after it.
void AppendQuantityField(std::string& result, std::string_view line, const LeadingNumber& number,
                         const Quantity& quantity) {
  const size_t s = number.text_at;
  std::string_view text = line.substr(s, quantity.end - s);
  if (quantity.slash == Quantity::kNoFraction) {
    result.append(7, ' ');
    result.append(text);
    result.append(number.value <= 9 ? 8 : 7, ' ');
    return;
  }
  size_t lead = quantity.slash == s + 1 ? 7 : 10 - (quantity.slash - s);
  // A "/" with no digit after it keeps the place of a one-digit denominator.
  size_t width = quantity.slash - s + 2;
  if (text.size() > width) width = text.size();
  size_t field_end = lead + width;
  result.append(lead, ' ');
  result.append(text);
  result.append(width - text.size() + (field_end < kQuantityField ? kQuantityField - field_end : 1),
                ' ');
}

// The measure entry that follows the quantity with only blanks and tabs
// between; its index, or -1.
ReferenceMatch FindMeasure(std::string_view line, size_t quantity_at, const Quantity& quantity,
                           size_t word_at) {
  const size_t span = quantity.end - quantity_at;
  if (span > kMeasureReach || quantity.end >= kMeasureColumnLimit) return {};
  size_t last_at = span == kMeasureReach ? quantity.end : word_at;
  if (last_at >= kMeasureColumnLimit) last_at = kMeasureColumnLimit - 1;
  return FindMeasureEntry(line, quantity.end, last_at, word_at);
}

const UnitRow& UnitOf(int measure_index) {
  for (const UnitRow& row : kUnitFields) {
    if (measure_index <= row.last_index) return row;
  }
  return kUnitFields[std::size(kUnitFields) - 1];
}

void BuildQuantityLine(std::string& result, std::string_view line, const LeadingNumber& number) {
  Quantity quantity = ReadQuantity(line, number);
  AppendQuantityField(result, line, number, quantity);
  size_t word_at = WordAfter(line, quantity.end);
  ReferenceMatch measure = FindMeasure(line, number.text_at, quantity, word_at);
  if (measure.index >= 0) {
    const UnitRow& row = UnitOf(measure.index);
    std::string_view entry = MeasureEntry(measure.index);
    result.append(row.unit);
    if (row.says_word || SaysEach(entry)) {
      AppendText(line, measure.at + entry.size(), true, result);
    } else {
      // The word the field does not say opens the text, after one blank.
      result.push_back(' ');
      result.append(RestFrom(line, word_at));
    }
    return;
  }
  result.append(kNoMeasureUnit);
  // After a whole number the text keeps one blank; after a fraction's
  // denominator the blanks are left out.
  AppendText(line, quantity.end, quantity.slash == Quantity::kNoFraction, result);
}

// A line of an ingredient name alone, from column 32 on.
bool BuildIngredientLine(std::string& result, std::string_view line) {
  ReferenceMatch match = FindIngredientEntry(line, kIngredientFirstPosition);
  if (match.index < 0) return false;
  result.append(kOneEachHead);
  result.append(line.substr(match.at));
  return true;
}

// The new line for `text` in `result`; false when the line stays as it is.
bool BuildCompuChefLine(std::string_view text, std::string& result) {
  // Most text lines are told here, by their first character: a line without
  // a leading number whose text begins at its first character, before
  // position 31, is no ingredient line.
  if (!MayBeginWithNumber(text)) return false;
  result.clear();
  LeadingNumber number = ReadLeadingNumber(text);
  if (IngredientQuantity(text, number) > 0) {
    BuildQuantityLine(result, text, number);
    return true;
  }
  return BuildIngredientLine(result, text);
}

// The new line is built here, so no line costs an allocation once the
// buffer has grown to the longest line met.
std::string& BuiltLine() {
  static std::string built;
  return built;
}

}  // namespace

void RewriteCompuChefIngredient(std::string* line) {
  std::string& built = BuiltLine();
  if (BuildCompuChefLine(*line, built)) line->assign(built);
}

void RewriteCompuChefIngredient(Line* line) {
  std::string& built = BuiltLine();
  if (BuildCompuChefLine(line->view(), built)) line->Assign(built);
}
