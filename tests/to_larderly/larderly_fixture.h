// Runs one conversion into Larderly on a small split file inside a scratch
// directory and hands back what LARDERLY received.
#ifndef RECXLATE_TESTS_TO_LARDERLY_LARDERLY_FIXTURE_H_
#define RECXLATE_TESTS_TO_LARDERLY_LARDERLY_FIXTURE_H_

#include <string>

#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"

// The Larderly frame lines as written, each with its line end.
inline const std::string kBegin = std::string(szLDBegin) + "\n";
inline const std::string kEnd = std::string(szLDEnd) + "\n";

// Writes `split_text` (LF line ends) as the split file of `source`, runs
// `converter` with that file open for reading and LARDERLY open for writing,
// and returns LARDERLY with LF line ends.
inline std::string ConvertToLarderly(int (*converter)(), RecipeFormatId source,
                                     const std::string& split_text) {
  ScratchDir dir(true);
  const std::string name(kRecipeFormats[source].split_file);
  WriteFile(name, split_text);
  fpSplit[source] = DosFile::OpenForReading(name);
  fpSplit[kLarderly] = DosFile::OpenForWriting("LARDERLY");
  converter();
  fpSplit[kLarderly]->Close();
  fpSplit[kLarderly].reset();
  fpSplit[source].reset();
  std::string bytes = ReadFile("LARDERLY");
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

#endif  // RECXLATE_TESTS_TO_LARDERLY_LARDERLY_FIXTURE_H_
