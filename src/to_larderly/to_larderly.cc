// The six conversions into the Larderly export layout, each a table of line
// rules for the shared filter: the line that starts a source recipe becomes
// `szLDBegin`, the line that ends it `szLDEnd`, the title and keyword fields
// become the Larderly title and keywords lines, and any other line is copied.
// A field marker with a word before it stands inside the recipe's text, whose
// line is copied.
#include "to_larderly/to_larderly.h"

#include "recipe/fixed_lines.h"
#include "to_larderly/line_filter.h"

namespace {

// The keywords line keeps the categories line's line end, so the "\n"
// written after it is an empty line.
constexpr bool kKeepLineEnd = true;
// The keywords line is ended by the "\n" written after it.
constexpr bool kDropLineEnd = false;
// A Meal-Master list written with commas ("Main dish, Beef") is split at them.
constexpr bool kCommasWhenPresent = true;

// Meal-Master: the title is anchored on the last five blanks before
// "Title:", so it comes out as one blank, "Title: " and the title. The
// splitter writes the header without a line end, so a title line that came
// right after the source's start line stands on the header line: it is
// taken from there.
constexpr LineRule kMealMasterRules[] = {
    {First(31, szMMHeader), RestAfter(WriteBegin(), szMMHeader)},
    {First(70, szMMEnd), WriteEnd()},
    {Leading(szMMTitle), TextFrom("", 5)},
    {Anywhere(szMMCategories), KeywordList(12, kKeepLineEnd, kCommasWhenPresent)},
    {AnyOtherLine(), Copied()},
};

// CompuChef: both asterisk rows of the header stand for one begin line; a
// row that also holds text is copied.
constexpr LineRule kCompuChefRules[] = {
    {First(15, "    ***********"), KeepingWords(WriteBeginOnce())},
    {First(28, szCCBanner), WriteEnd()},
    {Leading("    Categories: "), KeywordList(16, kDropLineEnd)},
    {First(10, "    ***** "), TextFrom(szLDTitle, 11)},
    {AnyOtherLine(), Copied()},
};

constexpr LineRule kMrsRules[] = {
    {First(20, "MRS: MASTER RECIPE SYSTEM"), WriteBegin()},
    {First(4, "--- "), WriteEnd()},
    {Leading("NAME:   "), TextFrom(szLDTitle, 7)},
    {Leading("KEYS: "), TextFrom(szLDKeywords, 6)},
    {AnyOtherLine(), Copied()},
};

// Tabulet: the percent rows that frame the title stand for one begin line; a
// row that also holds text is copied.
constexpr LineRule kTabuletRules[] = {
    {First(14, "%%%%%%%%%%%%%%"), KeepingWords(WriteBeginOnce())},
    {First(6, "%%%%% "), Then(TextFrom(szLDTitle, 7), szLDKeywords)},
    {First(4, "--- "), WriteEnd()},
    {AnyOtherLine(), Copied()},
};

// Vittles: a marker that finds a recipe still open ends it first.
constexpr LineRule kVittlesRules[] = {
    {First(16, "       FILENAME:"), Dropped()},
    {First(16, "  RECIPE NUMBER:"), Dropped()},
    {First(14, "=====< RECIPE "), WriteEndIfOpenThenBegin()},
    {Leading("    RECIPE NAME: "), TextFrom(szLDTitle, 17)},
    {Leading("KEY INGREDIENTS: "), TextFrom(szLDKeywords, 17)},
    {First(4, "--- "), WriteEnd()},
    {AnyOtherLine(), Copied()},
};

// Other: every recipe gets an empty title line and an empty keywords line.
constexpr LineRule kOtherRules[] = {
    {First(8, "---Begin"), Then(WriteBegin(), szLDTitle, szLDKeywords)},
    {First(6, "---End"), WriteEnd()},
    {AnyOtherLine(), Copied()},
};

}  // namespace

int MealMasterToLarderly() { return FilterToLarderly(kMealMaster, kMealMasterRules); }
int CompuChefToLarderly() { return FilterToLarderly(kCompuChef, kCompuChefRules); }
int MrsToLarderly() { return FilterToLarderly(kMrs, kMrsRules); }
int TabuletToLarderly() { return FilterToLarderly(kTabulet, kTabuletRules); }
int VittlesToLarderly() { return FilterToLarderly(kVittles, kVittlesRules); }
int OtherToLarderly() { return FilterToLarderly(kOther, kOtherRules); }
