// The lines that every Meal-Master recipe in MEALMAST shares, whichever
// layout it came in: the end line, the servings line and the sub-heading.
#ifndef RECXLATE_SPLIT_MEALMASTER_FRAME_H_
#define RECXLATE_SPLIT_MEALMASTER_FRAME_H_

#include <cstdint>
#include <string_view>

#include "platform/dos_file.h"

// `szMMEnd` and its line end.
void WriteMealMasterEnd(DosFile& out);

// "  Servings: ", one blank more when the number is 9 or less, the number
// and a line end.
void WriteServingsLine(DosFile& out, int64_t servings);

// 36 dashes and `rest` (the text after the run that opened the line, with
// its line end), whole however long.
void WriteSubHeading(DosFile& out, std::string_view rest);

// The integer at the start of `text` as a text-to-integer conversion reads
// it: blanks first, one sign, then digits; no digits give 0. Values past what
// fits are held at the widest value, so a large count is shown as large,
// never wrapped.
int64_t LeadingInteger(std::string_view text);

#endif  // RECXLATE_SPLIT_MEALMASTER_FRAME_H_
