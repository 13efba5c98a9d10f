// Rewriting of one recipe line into a Meal-Master ingredient line: a
// right-aligned quantity field, the unit code of the measure word that
// follows the quantity, and the ingredient text. The rewriter alone decides
// whether a line is an ingredient line; any other line comes back as it was.
// Nothing of the line is lost: only blanks and the measure words that a unit
// code says are left out.
#include "to_mealmaster/mealmaster_rewrite.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "lists/reference_index.h"
#include "lists/reference_lists.h"
#include "recipe/ingredient_text.h"
#include "recipe/leading_number.h"

int iVittlesPass = 0;

namespace {

// The unit code each measure group appends, by the last measure table index
// of the group; MEASLIST.TXT lists its words in this order. Where the code
// does not say the group's words, the word stays after it.
// The fixed texts the rewriter puts in a line are copied sixteen bytes at a
// time, without a library call: each is kept in sixteen bytes, blank-padded.
constexpr size_t kPiece = 16;
struct ShortText {
  char text[kPiece];
  size_t size;
  template <size_t N>
  constexpr ShortText(const char (&from)[N]) : text{}, size(N - 1) {
    static_assert(N - 1 <= kPiece);
    for (size_t k = 0; k < kPiece; ++k) text[k] = k < N - 1 ? from[k] : ' ';
  }
};

struct MeasureGroup {
  int last_index;
  ShortText code;
  bool keeps_word;
};
constexpr MeasureGroup kMeasureGroups[] = {
    {17, " T  ", false},                   // tablespoon
    {32, " ts ", false},                   // teaspoon
    {42, " pt ", false},                   // pint
    {52, " cn ", false},                   // can
    {68, " lb ", false},                   // pound
    {84, " oz ", false},                   // ounce
    {94, " ea quarts ", false},            // quart: unit "ea", and "quarts" opens the text
    {102, " c  ", false},                  // cup
    {168, " ea ", true},                   // gallon, package, each
    {kMaxReferenceEntries, " x  ", true},  // anything else
};
constexpr ShortText kNoMeasureCode{" ea "};
constexpr ShortText kIngredientHead{"      1 ea "};
// Up to six blanks stand before the quantity.
constexpr ShortText kBlanks{""};
constexpr std::string_view kMinutesMarker = " minu";

// The quantity field is right-aligned in this many columns while it fits,
// with at least one blank before it.
constexpr size_t kQuantityColumns = 7;
// How far after the start of the number a measure word may begin, the blanks
// between the quantity and the word counted as one.
constexpr size_t kMeasureReach = 6;
constexpr size_t kVittlesMeasureReach = 8;
// A measure word must begin before this position.
constexpr size_t kMeasureLimit = 20;
// An ingredient name must begin at this position or later.
constexpr size_t kIngredientStart = 31;

// Meal-Master ingredient lines fill at most 40 columns; a longer one goes on
// in continuation lines whose text begins after this mark, in column 13.
constexpr size_t kIngredientColumns = 40;
constexpr std::string_view kContinuationMark = "           -";
// The first line's text column begins here (column 12): a break is made only
// after some text of that column.
constexpr size_t kTextColumn = 11;

const MeasureGroup& GroupOf(int index) {
  for (const MeasureGroup& group : kMeasureGroups) {
    if (index <= group.last_index) return group;
  }
  return kMeasureGroups[std::size(kMeasureGroups) - 1];
}

// The measure entry that follows the quantity with only blanks and tabs
// between; index -1 for none.
ReferenceMatch FindMeasure(std::string_view line, size_t number_at, const Quantity& quantity,
                           size_t word_at) {
  const size_t reach = iVittlesPass ? kVittlesMeasureReach : kMeasureReach;
  const size_t span = quantity.end - number_at;
  if (span > reach || quantity.end >= kMeasureLimit) return {};
  // An entry that begins past the quantity's end has blanks before it, which
  // count as one character of the reach.
  size_t last_at = span == reach ? quantity.end : word_at;
  if (last_at >= kMeasureLimit) last_at = kMeasureLimit - 1;
  return FindMeasureEntry(line, quantity.end, last_at, word_at);
}

// The new line is put together here: at `at`, in a buffer that has room for
// the whole line and sixteen bytes more, so a fixed text can be copied whole
// and only what it says is kept.
struct LineBuilder {
  char* at;

  void Put(const ShortText& text) {
    std::memcpy(at, text.text, kPiece);
    at += text.size;
  }
  void PutBlanks(size_t count) {
    std::memcpy(at, kBlanks.text, kPiece);
    at += count;
  }
  void PutChar(char c) { *at++ = c; }
  // A piece of the line: a short one copied sixteen bytes at a time when the
  // line has sixteen from there on.
  void Put(std::string_view line, size_t from, size_t size) {
    if (size <= kPiece && line.size() - from >= kPiece) {
      std::memcpy(at, line.data() + from, kPiece);
    } else {
      std::memcpy(at, line.data() + from, size);
    }
    at += size;
  }
  void Put(std::string_view line, std::string_view piece) {
    Put(line, static_cast<size_t>(piece.data() - line.data()), piece.size());
  }
};

// What a new line adds to the line it comes from, at most: six blanks before
// the quantity, the longest unit code and one blank before the text; the
// quantity and the text are pieces of the line that do not overlap.
constexpr size_t kMostAdded = 6 + 11 + 1;
static_assert([] {
  for (const MeasureGroup& group : kMeasureGroups) {
    if (group.code.size > kMostAdded - 6 - 1) return false;
  }
  return kNoMeasureCode.size <= kMostAdded - 6 - 1 && kIngredientHead.size <= kMostAdded;
}());

void AppendQuantityField(std::string_view line, const LeadingNumber& number,
                         const Quantity& quantity, LineBuilder& built) {
  std::string_view text = line.substr(number.text_at, quantity.end - number.text_at);
  size_t blanks;
  if (quantity.slash == Quantity::kNoFraction) {
    // Whole numbers keep their columns: 1 to 9 in column 7, more digits wider.
    blanks = number.value < 10 ? 6 : 5;
  } else {
    // A "/" with no digit after it keeps the place of a one-digit denominator.
    size_t width = quantity.slash - number.text_at + 2;
    if (text.size() > width) width = text.size();
    blanks = width < kQuantityColumns ? kQuantityColumns - width : 1;
  }
  built.PutBlanks(blanks);
  built.Put(line, number.text_at, text.size());
}

// AppendText's work on the builder.
void PutText(std::string_view line, size_t from, bool blank, LineBuilder& built) {
  FoldedText text = FoldLeadingBlanks(line, from, blank);
  if (text.blank) built.PutChar(' ');
  built.Put(line, text.rest);
}

void BuildQuantityLine(std::string_view line, const LeadingNumber& number, LineBuilder& built) {
  Quantity quantity = ReadQuantity(line, number);
  AppendQuantityField(line, number, quantity, built);
  size_t word_at = WordAfter(line, quantity.end);
  ReferenceMatch measure = FindMeasure(line, number.text_at, quantity, word_at);
  if (measure.index >= 0) {
    const MeasureGroup& group = GroupOf(measure.index);
    std::string_view entry = MeasureEntry(measure.index);
    built.Put(group.code);
    if (group.keeps_word && !SaysEach(entry)) {
      built.Put(line, RestFrom(line, word_at));
    } else {
      PutText(line, measure.at + entry.size(), true, built);
    }
    return;
  }
  built.Put(kNoMeasureCode);
  // After a whole number the text keeps one blank, so the name stands in
  // column 13; after a fraction the code's blank stands for it.
  PutText(line, quantity.end, quantity.slash == Quantity::kNoFraction, built);
}

// One "each" of the ingredient named alone on its line far enough to the
// right; false when there is none.
bool BuildIngredientLine(std::string_view line, LineBuilder& built) {
  ReferenceMatch match = FindIngredientEntry(line, kIngredientStart);
  if (match.index < 0) return false;
  built.Put(kIngredientHead);
  built.Put(line, match.at, line.size() - match.at);
  return true;
}

// The new line is built here, so no line costs an allocation once the
// buffer has grown to the longest line met; it is never made shorter, so no
// line pays for filling it again. An empty string needs no constructor to
// run, so it is ready before any code that could use it, and no use pays
// for a first-use test.
std::string built_line;

bool BuildLine(std::string_view text, LineBuilder& built);

// The new line for `text`, in the buffer; false when the line stays as it
// is.
bool BuildMealMasterLine(std::string_view text, std::string_view& built) {
  const size_t room = text.size() + kMostAdded + kPiece;
  if (built_line.size() < room) built_line.resize(room);
  LineBuilder builder{built_line.data()};
  if (!BuildLine(text, builder)) return false;
  built = std::string_view(built_line.data(), static_cast<size_t>(builder.at - built_line.data()));
  return true;
}

bool BuildLine(std::string_view text, LineBuilder& built) {
  // Most text lines are told here, by their first character: a line without
  // a leading number whose text begins at its first character, before
  // position 31, is no ingredient line.
  if (!MayBeginWithNumber(text)) return false;
  LeadingNumber number = ReadLeadingNumber(text);
  if (number.value != 0) {
    // Numbered steps ("1." "2)"), decimals ("1.5") and times ("5 minutes")
    // are no quantities.
    std::string_view after = text.substr(number.text_end);
    if (after.starts_with('.') || after.starts_with(')') || after.starts_with(kMinutesMarker)) {
      number.value = 0;
    }
  }
  if (number.value > 0) {
    BuildQuantityLine(text, number, built);
    return true;
  }
  return BuildIngredientLine(text, built);
}

bool IsBlank(char c) { return c == ' '; }

// Where the piece `text` breaks to fit `room` columns: the blank run before
// the text beyond it; text[0, *piece_end) stays on this line and the next one
// begins at *next. A piece holds at least one character from `text_from` on
// before its break. False when there is no blank to break at.
bool FindBreak(std::string_view text, size_t room, size_t text_from, size_t* piece_end,
               size_t* next) {
  size_t first_text = text_from;
  while (first_text < text.size() && IsBlank(text[first_text])) ++first_text;
  if (first_text >= text.size()) return false;
  // The last blank that leaves the piece within the room, or, for a word
  // longer than the room, the first blank after it.
  size_t blank = std::string_view::npos;
  for (size_t k = room < text.size() ? room : text.size() - 1; k > first_text; --k) {
    if (IsBlank(text[k])) {
      blank = k;
      break;
    }
  }
  if (blank == std::string_view::npos) {
    for (size_t k = first_text + 1; k < text.size(); ++k) {
      if (IsBlank(text[k])) {
        blank = k;
        break;
      }
    }
    if (blank == std::string_view::npos) return false;
  }
  size_t end = blank;
  while (IsBlank(text[end - 1])) --end;
  size_t after = blank;
  while (after < text.size() && IsBlank(text[after])) ++after;
  *piece_end = end;
  *next = after;
  return true;
}

}  // namespace

void RewriteMealMasterIngredient(std::string* line) {
  std::string_view built;
  if (BuildMealMasterLine(*line, built)) line->assign(built);
}

std::string_view RewrittenMealMasterIngredient(std::string_view line) {
  std::string_view built;
  return BuildMealMasterLine(line, built) ? built : line;
}

void RewriteMealMasterIngredient(Line* line) {
  std::string_view built;
  if (BuildMealMasterLine(line->view(), built)) line->Assign(built);
}

bool FitsOneIngredientLine(std::string_view line) {
  return line.size() - (line.ends_with('\n') ? 1 : 0) <= kIngredientColumns;
}

void AppendMealMasterIngredientLines(std::string_view line, std::string* out) {
  const bool line_end = line.ends_with('\n');
  std::string_view text = line_end ? line.substr(0, line.size() - 1) : line;
  size_t room = kIngredientColumns;
  size_t text_from = kTextColumn;
  while (text.size() > room) {
    size_t piece_end = 0;
    size_t next = 0;
    if (!FindBreak(text, room, text_from, &piece_end, &next)) break;
    out->append(text.substr(0, piece_end));
    text = text.substr(next);
    // Only blanks after the break: the line ends with its piece.
    if (text.empty()) break;
    out->push_back('\n');
    out->append(kContinuationMark);
    room = kIngredientColumns - kContinuationMark.size();
    text_from = 0;
  }
  out->append(text);
  if (line_end) out->push_back('\n');
}
