// The fixed lines that the splitters and converters write or look for. Each
// is stored without a line end: whoever writes one writes the line end too.
#ifndef RECXLATE_RECIPE_FIXED_LINES_H_
#define RECXLATE_RECIPE_FIXED_LINES_H_

#include <string_view>

inline constexpr std::string_view szMMHeader =
    "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------";
inline constexpr std::string_view szMMEnd =
    "-----------------------------------------------------------------------------";
inline constexpr std::string_view szMMTitle = "     Title: ";
inline constexpr std::string_view szMMCategories = "Categories: ";
inline constexpr std::string_view szLDBegin =
    "-Begin Recipe Export- Larderly version 0.96 Beta A";
inline constexpr std::string_view szLDEnd = "-End Recipe Export-";
inline constexpr std::string_view szLDTitle = "Title: ";
inline constexpr std::string_view szLDKeywords = "Keywords: ";
inline constexpr std::string_view szCCBanner = "    *** Recipe Via Compu-Chef (tm) ***";

static_assert(szMMHeader.size() == 77);
static_assert(szMMEnd.size() == 77);
static_assert(szLDBegin.size() == 50);
static_assert(szCCBanner.size() == 38);

#endif  // RECXLATE_RECIPE_FIXED_LINES_H_
