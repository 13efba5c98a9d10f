// Small measure and ingredient tables for the tests of the conversion into
// CompuChef: each measure word stands at a place of its group, and every other
// place holds a filler that no test line contains.
#ifndef RECXLATE_TESTS_TO_COMPUCHEF_COMPUCHEF_TEST_TABLES_H_
#define RECXLATE_TESTS_TO_COMPUCHEF_COMPUCHEF_TEST_TABLES_H_

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "support/test_support.h"

inline const std::map<int, std::string> kTestMeasures = {
    {0, "tablespoons"}, {1, "tablespoon"}, {18, "teaspoons"}, {19, "teaspoon"},
    {53, "pounds"},     {54, "pound"},     {69, "ounces"},    {95, "cups"},
    {96, "cup"},        {118, "package"},  {136, "large"},    {169, "pinch"},
};
inline const std::vector<std::string> kTestIngredients = {"salt", "parsley"};

// The measure list with `count` lines, as MEASLIST.TXT would hold it.
inline std::vector<std::string> MeasureLines(const std::map<int, std::string>& measures,
                                             int count = 170) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    auto word = measures.find(i);
    std::string filler = "~";
    filler += std::to_string(i);
    lines.push_back(word != measures.end() ? word->second : filler);
  }
  return lines;
}

inline void InstallTables(const std::map<int, std::string>& measures = kTestMeasures,
                          int count = 170) {
  ClearReferenceLists();
  for (const std::string& line : MeasureLines(measures, count)) {
    ASSERT_TRUE(AddMeasureEntry(line));
  }
  for (const std::string& name : kTestIngredients) ASSERT_TRUE(AddIngredientEntry(name + "\n"));
}

#endif  // RECXLATE_TESTS_TO_COMPUCHEF_COMPUCHEF_TEST_TABLES_H_
