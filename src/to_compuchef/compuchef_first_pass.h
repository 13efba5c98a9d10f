// The line-by-line part of the conversion of Larderly recipes into CompuChef:
// each Larderly line becomes its piece of a CompuChef recipe skeleton in the
// work file, which the second pass then finishes.
#ifndef RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIRST_PASS_H_
#define RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIRST_PASS_H_

#include <string>
#include <string_view>

#include "platform/dos_file.h"

// Reads `larderly` to its end and writes the skeleton of every recipe to
// `work`: title frame, categories and nutrition lines, ingredients heading,
// rewritten lines, and the banner where a recipe ends.
void LarderlyToWorkFile(DosFile& larderly, DosFile& work);

// The categories line built from a keywords line, without a line end: the
// keywords become blank-separated pieces after szCCCategories.
void BuildCompuChefCategories(std::string_view keywords_line, std::string* categories);

#endif  // RECXLATE_TO_COMPUCHEF_COMPUCHEF_FIRST_PASS_H_
