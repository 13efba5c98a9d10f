// The seven split files as the hardening tests meet them: the name, the
// message when it cannot be created, and one small recipe that the scan
// copies into it.
#ifndef RECXLATE_TESTS_HARDENING_SPLIT_FILE_RECIPES_H_
#define RECXLATE_TESTS_HARDENING_SPLIT_FILE_RECIPES_H_

#include <string>

// In the order the run creates them, with the message of each.
struct SplitFile {
  const char* name;
  const char* cannot_create;
  std::string recipe;  // one recipe of the file's format
};
inline const SplitFile kSplitFiles[] = {
    {"LARDERLY", "Unable to open files!\n",
     "-Begin Recipe Export- Larderly version 0.96 Beta A\nTitle: Tea\n-End Recipe Export-\n"},
    {"MEALMAST", "Unable to open files!\n",
     "MMMMM----- Recipe Extracted from Meal-Master\n\n     Title: Stew\n" +
         std::string(77, '-') + "\n"},
    {"MRS-MAST", "Unable to open files!\n", "MRS: MASTER RECIPE\nSoup\n--- end\n"},
    {"COMPCHEF", "Unable to open files!\n",
     "    **********\n* Toast *\n    *** Recipe Via Compu-Chef (tm) ***\n"},
    {"TABULET", "Unable to open files!\n", "%%%%%%%%%%%%\nRice\n--- \n"},
    {"VITTLES", "Unable to open VITTLES file!\n", "=====< RECIPE Pie >=====\nPie\n--- \n"},
    {"OTHER", "Unable to open OTHER file!\n", "---Begin\nOats\n---End\n"},
};

inline const SplitFile& Split(const std::string& name) {
  for (const SplitFile& file : kSplitFiles) {
    if (name == file.name) return file;
  }
  return kSplitFiles[0];
}

// The recipe with `lines` body lines of 60 characters after its start line.
inline std::string Padded(const std::string& recipe, int lines) {
  size_t body = recipe.find('\n') + 1;
  std::string padded = recipe.substr(0, body);
  for (int i = 0; i < lines; ++i) padded += std::string(60, 'x') + "\n";
  return padded + recipe.substr(body);
}

#endif  // RECXLATE_TESTS_HARDENING_SPLIT_FILE_RECIPES_H_
