// The fixed lines of the CompuChef layout that the conversion into CompuChef
// writes: the title frame, the categories and nutrition lines, the section
// headings and the note prefix. Each is stored without a line end.
#ifndef RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIXED_LINES_H_
#define RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIXED_LINES_H_

#include <string_view>

inline constexpr std::string_view szCCStars = "    **************************************";
inline constexpr std::string_view szCCTitleOpen = "    ***** ";
inline constexpr std::string_view szCCTitleClose = " *****";
inline constexpr std::string_view szCCCategories = "    Categories: ";
inline constexpr std::string_view szCCCalories =
    "    Calories     per serving:             Number of Servings:   4";
inline constexpr std::string_view szCCFatGrams =
    "    Fat grams    per serving:              Approx. Cook Time:    ";
inline constexpr std::string_view szCCCholesterol =
    "    Cholesterol  per serving:                          Marks:   E";
inline constexpr std::string_view szCCIngredients =
    "    INGREDIENTS ---------------------------------------------------------";
inline constexpr std::string_view szCCDirections =
    "    DIRECTIONS  ---------------------------------------------------------";
// Put before a source servings line, which then waits for the directions.
inline constexpr std::string_view szOrig = "  Orig-";

static_assert(szCCStars.size() == 42);
static_assert(szCCCalories.size() == 65);
static_assert(szCCFatGrams.size() == 65);
static_assert(szCCCholesterol.size() == 65);
static_assert(szCCIngredients.size() == 73);
static_assert(szCCDirections.size() == 73);

#endif  // RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIXED_LINES_H_
