// Lines to run a fast test and the plain test it stands for through, side by
// side: every line of the bundled sample cookbook and of the real and cut
// fixtures, the lines of generated recipes of every format, and lines made
// to come close to the markers (each given marker alone, cut short by one
// character, with a character changed, led by blanks, dashes or a word,
// followed by a word, and doubled). Each line comes with its line end and
// without it.
#ifndef RECXLATE_TESTS_RECIPE_LINE_CORPUS_H_
#define RECXLATE_TESTS_RECIPE_LINE_CORPUS_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "recipe/recipe_maker.h"
#include "support/test_support.h"

namespace line_corpus {

inline void AddLinesOf(std::string_view text, std::vector<std::string>& lines) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
    lines.push_back(line + "\n");
    start = end + 1;
  }
}

inline std::vector<std::string> Lines(std::initializer_list<std::string_view> markers) {
  std::vector<std::string> lines;
  for (const char* file : {"examples/COOKBOOK.TXT", "tests/fixtures/real/mmf-sample/input.mmf",
                           "tests/fixtures/mmf-cuts/extracted.mmf",
                           "tests/fixtures/mmf-cuts/two-columns.mmf",
                           "tests/fixtures/mmf-cuts/lost-header-and-end.mmf"}) {
    AddLinesOf(ReadFile(SourcePath(file)), lines);
  }
  for (RecipeFormatId format :
       {kLarderly, kMealMaster, kCompuChef, kMrs, kTabulet, kVittles, kOther}) {
    words_kept::RecipeMaker maker(7u + static_cast<unsigned>(format));
    AddLinesOf(maker.Collection(format, 20), lines);
  }
  std::vector<std::string> near;
  for (std::string_view m : markers) {
    if (m.empty()) continue;
    std::string marker(m);
    std::vector<std::string> forms = {marker, marker.substr(0, marker.size() - 1),
                                      marker.substr(1), marker + marker};
    for (size_t k = 0; k < marker.size(); ++k) {
      std::string changed = marker;
      changed[k] = changed[k] == 'x' ? 'y' : 'x';
      forms.push_back(changed);
      forms.push_back(marker.substr(0, k) + " " + marker.substr(k));
    }
    for (const std::string& form : forms) {
      for (const char* lead : {"", " ", "   ", "\t", "--", "----", "a", "12 ", "(", "=", "==="}) {
        for (const char* tail : {"", " ", ":", "-", " word", "=====", "  ---", "\x80"}) {
          near.push_back(lead + form + tail);
          near.push_back(lead + form + tail + "\n");
        }
      }
    }
  }
  for (const char* crafted : {"", "\n", " ", "-", "--", "---", "=", "====", "=====",
                              "Servings", "Servings::", "SServings:", "ervings:", "\r\n",
                              "\0\0", "\x7f\xff", ":", "::::", "Orig", "Orig--"}) {
    near.push_back(crafted);
    near.push_back(std::string(crafted) + "\n");
  }
  near.push_back(std::string(200, '-'));
  near.push_back(std::string(70, '-') + "=====" + std::string(5, '-') + "\n");
  near.push_back(std::string(4100, ' ') + "Servings:\n");
  near.push_back(std::string("a\0b", 3) + "Servings:");
  lines.insert(lines.end(), near.begin(), near.end());
  return lines;
}

}  // namespace line_corpus

#endif  // RECXLATE_TESTS_RECIPE_LINE_CORPUS_H_
