// The ingredient lines of today's Meal-Master files. One ingredient takes
// the amount in its first 7 columns (right-aligned), a blank, a unit of two
// letters, a blank and the text from column 12 on; a long text goes on in a
// line of its own, blank up to column 12, where a "-" stands. Two such
// halves can share a line: the left one in columns 1 to 40, a blank in
// column 41, and the right one from column 42 on, laid out like the left.
#ifndef RECXLATE_SPLIT_INGREDIENT_COLUMNS_H_
#define RECXLATE_SPLIT_INGREDIENT_COLUMNS_H_

#include <cstddef>
#include <string_view>

inline constexpr size_t kLeftHalfWidth = 40;
inline constexpr size_t kRightHalfStart = 41;

// `half` (without its line end) holds an ingredient, or the continuation of
// one, in the layout above.
bool IsIngredientHalf(std::string_view half);

// `line` (without its line end) holds an ingredient in its right half, and
// an ingredient or nothing in its left.
bool IsTwoColumnLine(std::string_view line);

// `line` (without its line end) belongs to a block of ingredient lines.
bool IsIngredientLine(std::string_view line);

// The halves of a two-column line: the left without its trailing blanks,
// the right as it stands.
std::string_view LeftHalf(std::string_view line);
std::string_view RightHalf(std::string_view line);

#endif  // RECXLATE_SPLIT_INGREDIENT_COLUMNS_H_
