// The property that a conversion keeps every word: each word of a source
// recipe (a run of letters or digits), except the fixed labels of its format
// and the measure words that became a unit code, stands in the converted
// recipe. The words of a source line stand there in the order of the line,
// with nothing between them but what a conversion adds (a unit code, "Orig");
// a conversion may move whole lines (notes and text held back until the
// ingredient list ends), so the lines themselves may stand in another order.
//
// The check runs the built program on a recipe file, once without keyword
// and once with the target's keyword, takes the source recipes from the
// source's split file and the converted ones from what the conversion
// appended to the target's split file, and pairs them in order.
#ifndef RECXLATE_TESTS_RECIPE_WORDS_KEPT_H_
#define RECXLATE_TESTS_RECIPE_WORDS_KEPT_H_

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "recipe/recipe_maker.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"

namespace words_kept {

struct Target {
  const char* keyword;
  RecipeFormatId format;        // the split file the conversion appends to
  std::string_view end_line;    // the line that ends each converted recipe
  std::vector<RecipeFormatId> sources;  // in the order the conversions run
};

inline const Target kIntoLarderly{
    "LD", kLarderly, szLDEnd, {kMealMaster, kCompuChef, kMrs, kTabulet, kVittles, kOther}};
inline const Target kIntoMealMaster{
    "MM", kMealMaster, szMMEnd, {kLarderly, kCompuChef, kMrs, kTabulet, kVittles, kOther}};
inline const Target kIntoCompuChef{"CC", kCompuChef, szCCBanner, {kLarderly}};

inline bool IsWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    if (!IsWordChar(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string_view Trimmed(std::string_view line) {
  size_t at = line.find_first_not_of(" \t");
  return at == std::string_view::npos ? std::string_view() : line.substr(at);
}

// ---------------------------------------------------------------------------
// The reference lists, as the program reads them.

struct ReferenceLists {
  std::vector<std::string> measures;     // without line ends
  std::vector<std::string> ingredients;  // without line ends
};

inline const ReferenceLists& BundledLists() {
  static const ReferenceLists lists = [] {
    ReferenceLists read;
    for (const std::string& line : Lines(FromDos(ReadFile(SourcePath("data/MEASLIST.TXT"))))) {
      read.measures.push_back(line);
    }
    for (const std::string& line : Lines(FromDos(ReadFile(SourcePath("data/INGRLIST.TXT"))))) {
      read.ingredients.push_back(line);
    }
    return read;
  }();
  return lists;
}

// The measure groups by the last index of each (tablespoon, teaspoon, pint,
// can, pound, ounce, quart, cup, gallon, package, each; past them: other).
enum class Group { kSaysItsWord, kGallon, kPackage, kEach, kOther };
inline Group GroupOf(size_t index) {
  if (index <= 102) return Group::kSaysItsWord;
  if (index <= 117) return Group::kGallon;
  if (index <= 135) return Group::kPackage;
  if (index <= 168) return Group::kEach;
  return Group::kOther;
}

// The code or unit field that a target writes for a group says the measure
// word: the word may then go.
inline bool CodeSaysTheWord(const Target& target, Group group, std::string_view word) {
  if (target.format == kCompuChef) return group != Group::kOther;
  if (group == Group::kSaysItsWord) return true;
  if (group != Group::kEach) return false;
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "each" || lower == "ea";
}

// A quantity at the start of a line: the number (with its fraction, or a
// whole number and a fraction), as the rewriters read it.
struct Quantity {
  bool found = false;
  size_t number_at = 0;   // the first digit
  size_t number_end = 0;  // after the leading number
  size_t end = 0;         // after the whole quantity, fraction included
  size_t denominator_digits = 0;
};

inline Quantity ReadQuantity(std::string_view line, bool inch_too) {
  Quantity q;
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  if (at < line.size() && line[at] == '+') ++at;
  size_t digits = at;
  while (at < line.size() && IsDigit(line[at])) ++at;
  if (at == digits) return q;
  long value = 0;
  for (size_t i = digits; i < at && value <= 32767; ++i) value = value * 10 + (line[i] - '0');
  if (value <= 0 || value > 32767) return q;
  std::string_view after = line.substr(at);
  if (after.starts_with('.') || after.starts_with(')') || after.starts_with(" minu") ||
      (inch_too && after.starts_with(" inch"))) {
    return q;
  }
  q.found = true;
  q.number_at = digits;
  while (q.number_at < at - 1 && line[q.number_at] == '0') ++q.number_at;
  q.number_end = q.end = at;
  // "1/2" or "1 1/2"
  size_t f = at;
  if (f < line.size() && line[f] == ' ') {
    size_t g = f + 1;
    while (g < line.size() && IsDigit(line[g])) ++g;
    if (g > f + 1 && g < line.size() && line[g] == '/') f = g;
  }
  if (f < line.size() && line[f] == '/') {
    size_t g = f + 1;
    while (g < line.size() && IsDigit(line[g])) ++g;
    if (g > f + 1) {
      q.end = g;
      q.denominator_digits = g - f - 1;
    }
  }
  return q;
}

// The measure word that the line's quantity is written with: the word right
// after the quantity, with only blanks between, when a measure entry begins
// it (an entry that ends with a blank must be the whole word). Empty if none;
// `index` is then left as it was.
inline std::string UnitWord(std::string_view line, const Quantity& q, const ReferenceLists& lists,
                            size_t* index) {
  size_t at = q.end;
  if (at >= line.size() || line[at] != ' ') return {};
  while (at < line.size() && line[at] == ' ') ++at;
  size_t end = at;
  while (end < line.size() && IsWordChar(line[end])) ++end;
  if (end == at) return {};
  for (size_t i = 0; i < lists.measures.size(); ++i) {
    const std::string& entry = lists.measures[i];
    std::string_view core = Trimmed(entry);
    while (core.ends_with(' ')) core.remove_suffix(1);
    if (core.empty() || !line.substr(at).starts_with(core)) continue;
    if (entry.ends_with(' ')) {
      size_t next = at + core.size();
      if (next < line.size() && line[next] != ' ' && line[next] != '\t') continue;
    }
    *index = i;
    return std::string(line.substr(at, end - at));
  }
  return {};
}

// ---------------------------------------------------------------------------
// The fixed labels of each format: the words of a source line that a
// conversion need not keep.

struct SourceLine {
  std::string text;
  std::vector<std::string> required;
  // The line's own words that it need not keep (its labels, a measure word
  // become a code): they may stand between its required words.
  std::set<std::string> also_allowed;
};

// The label words that open a line of the format, as a whole phrase.
inline const std::vector<std::vector<std::string>>& LeadingLabels(RecipeFormatId format) {
  static const std::map<RecipeFormatId, std::vector<std::vector<std::string>>> labels = {
      {kLarderly, {{"Title"}, {"Keywords"}}},
      {kMealMaster, {{"Title"}, {"Categories"}}},
      {kCompuChef, {{"Categories"}}},
      {kMrs, {{"NAME"}, {"KEYS"}}},
      {kVittles, {{"RECIPE", "NAME"}, {"KEY", "INGREDIENTS"}, {"SOURCE"}}},
      {kTabulet, {}},
      {kOther, {}},
  };
  return labels.at(format);
}

inline bool IsMarkerOnly(std::string_view line, std::initializer_list<std::string_view> markers) {
  std::string rest(line);
  bool found = false;
  for (std::string_view marker : markers) {
    for (size_t at = rest.find(marker); at != std::string::npos; at = rest.find(marker)) {
      rest.erase(at, marker.size());
      found = true;
    }
  }
  return found && Words(rest).empty();
}

// The words of `line` that its format does not fix. `fixed` tells whether
// the line is one of the format's fixed lines or labelled fields, which no
// conversion gives to the ingredient rewriting.
inline std::vector<std::string> ContentWords(RecipeFormatId format, std::string_view line,
                                             bool* fixed = nullptr) {
  bool ignored;
  if (fixed == nullptr) fixed = &ignored;
  *fixed = true;
  // The splitter writes the Meal-Master header without a line end: what
  // follows it on the line is the recipe's next line.
  if (format == kMealMaster && line.starts_with(szMMHeader)) line.remove_prefix(szMMHeader.size());
  std::vector<std::string> words = Words(line);
  auto none = std::vector<std::string>();
  switch (format) {
    case kLarderly:
      if (line.starts_with("-Begin") || line.find("-End Rec") != std::string_view::npos) return none;
      if (IsMarkerOnly(line, {"INGREDIENTS -", "DIRECTIONS -"})) return none;
      break;
    case kMealMaster:
      if (line.starts_with(szMMEnd.substr(0, 70))) return none;
      break;
    case kCompuChef: {
      if (line.starts_with("    *** Recipe")) return none;
      if (IsMarkerOnly(line, {"INGREDIENTS", "DIRECTIONS"})) return none;
      static const std::set<std::string> nutrition = {
          "Calories", "per",  "serving", "Number", "of",          "Servings", "Fat",
          "grams",    "Approx", "Cook",  "Time",   "Cholesterol", "Marks",    "E"};
      std::string_view text = Trimmed(line);
      if (text.starts_with("Calories") || text.starts_with("Fat grams") ||
          text.starts_with("Cholesterol")) {
        std::erase_if(words, [](const std::string& w) { return nutrition.count(w) > 0; });
      }
      break;
    }
    case kMrs:
    case kTabulet:
    case kVittles:
      if (line.starts_with("--- ") || line.starts_with("MRS: MASTER") ||
          line.starts_with("=====< RECIPE ")) {
        return none;
      }
      if (format == kVittles && (Trimmed(line).starts_with("FILENAME:") ||
                                 Trimmed(line).starts_with("RECIPE NUMBER:"))) {
        return none;
      }
      break;
    case kOther:
      if (line.starts_with("---Begin") || line.starts_with("---End")) return none;
      break;
    default:
      break;
  }
  for (const std::vector<std::string>& label : LeadingLabels(format)) {
    if (words.size() >= label.size() && std::equal(label.begin(), label.end(), words.begin()) &&
        Trimmed(line).starts_with(label[0])) {
      words.erase(words.begin(), words.begin() + static_cast<long>(label.size()));
      return words;
    }
  }
  *fixed = false;
  return words;
}

// `rewritable`: the conversion may give the line to the ingredient rewriting,
// which alone turns a measure word into a unit code.
inline SourceLine MakeSourceLine(RecipeFormatId format, std::string_view line,
                                 const Target& target, const ReferenceLists& lists,
                                 bool rewritable) {
  SourceLine source;
  source.text = line;
  bool fixed = false;
  source.required = ContentWords(format, line, &fixed);
  Quantity q = ReadQuantity(line, target.format == kCompuChef);
  size_t index = 0;
  if (rewritable && q.found && target.format != kLarderly) {
    std::string unit = UnitWord(line, q, lists, &index);
    if (!unit.empty() && CodeSaysTheWord(target, GroupOf(index), unit)) {
      auto at = std::find(source.required.begin(), source.required.end(), unit);
      if (at != source.required.end()) source.required.erase(at);
    }
  }
  for (const std::string& word : Words(line)) {
    if (std::find(source.required.begin(), source.required.end(), word) == source.required.end()) {
      source.also_allowed.insert(word);
    }
  }
  return source;
}

// Which lines of a recipe the conversion may give to the ingredient
// rewriting: the first passes give it every line that is not a fixed one,
// the CompuChef conversion into Meal-Master the lines of the ingredient block.
inline std::vector<bool> RewritableLines(RecipeFormatId format,
                                         const std::vector<std::string>& lines) {
  std::vector<bool> rewritable(lines.size(), format != kCompuChef);
  bool in_block = false;
  for (size_t i = 0; i < lines.size() && format == kCompuChef; ++i) {
    if (lines[i].find("    DIRECTIONS") != std::string::npos) in_block = false;
    rewritable[i] = in_block;
    if (lines[i].starts_with("    INGREDIENTS")) in_block = true;
  }
  return rewritable;
}

// ---------------------------------------------------------------------------
// Matching a source line in the converted recipe.

// What a conversion puts between the words of a line: the unit codes of both
// targets, the word "quarts" of the quart code, and the note prefix.
inline bool IsAddedWord(const std::string& word) {
  static const std::set<std::string> added = {"T",  "ts",  "pt",  "cn",     "lb",  "oz",  "ea",
                                              "c",  "x",   "quarts", "Tbsp", "tsp", "can",
                                              "qt", "cup", "gal", "pkg",    "Orig"};
  return added.count(word) > 0;
}

struct OutWord {
  std::string text;
  bool used = false;
};

// A word may be split where a digit meets a letter ("9x13" written "9 ea x13").
inline bool MaySplitAt(const std::string& word, size_t at) {
  return at > 0 && at < word.size() && IsDigit(word[at - 1]) != IsDigit(word[at]);
}

// The line's required words, in order, from `start` on; the words used are
// put in `used`.
inline bool MatchAt(const std::vector<OutWord>& out, size_t start, const SourceLine& line,
                    std::vector<size_t>& used) {
  used.clear();
  size_t j = start;
  for (size_t k = 0; k < line.required.size(); ++k) {
    const std::string& word = line.required[k];
    size_t done = 0;
    while (done < word.size()) {
      for (;;) {
        if (j >= out.size()) return false;
        const OutWord& o = out[j];
        size_t size = o.text.size();
        bool fits = !o.used && size <= word.size() - done &&
                    word.compare(done, size, o.text) == 0 &&
                    (done + size == word.size() || MaySplitAt(word, done + size));
        if (fits) break;
        if (k == 0 && done == 0) return false;
        if (!IsAddedWord(o.text) && line.also_allowed.count(o.text) == 0) return false;
        ++j;
      }
      used.push_back(j);
      done += out[j].text.size();
      ++j;
    }
  }
  return true;
}

struct Outcome {
  std::vector<std::string> faults;  // what went wrong, one text each
};

// Checks one converted recipe against its source recipe.
inline void CheckRecipe(RecipeFormatId format, const Target& target, const std::string& source,
                        const std::string& converted, const std::string& label,
                        Outcome& outcome) {
  const ReferenceLists& lists = BundledLists();
  std::vector<SourceLine> lines;
  std::vector<std::string> texts = Lines(source);
  std::vector<bool> rewritable = RewritableLines(format, texts);
  for (size_t i = 0; i < texts.size(); ++i) {
    SourceLine made = MakeSourceLine(format, texts[i], target, lists, rewritable[i]);
    if (made.required.empty()) continue;
    lines.push_back(std::move(made));
  }
  // Longer lines first, so a short line cannot take the words of a longer one.
  std::stable_sort(lines.begin(), lines.end(), [](const SourceLine& a, const SourceLine& b) {
    return a.required.size() > b.required.size();
  });
  std::vector<OutWord> out;
  for (const std::string& word : Words(converted)) out.push_back({word});
  std::vector<size_t> used;
  for (const SourceLine& line : lines) {
    bool found = false;
    for (size_t start = 0; start < out.size() && !found; ++start) {
      found = MatchAt(out, start, line, used);
    }
    if (!found) {
      outcome.faults.push_back(label + ": the words of \"" + line.text +
                               "\" do not stand in the converted recipe:\n" + converted);
      continue;
    }
    for (size_t at : used) out[at].used = true;
  }
}

// The recipes of a split file, each up to and including the line that ends
// it (and, for CompuChef, the empty line the splitter adds).
inline std::vector<std::string> SplitRecipes(std::string_view text, RecipeFormatId format) {
  std::vector<std::string> recipes;
  std::string recipe;
  for (const std::string& line : Lines(text)) {
    recipe += line + "\n";
    bool end = false;
    switch (format) {
      case kLarderly: end = line.find("-End Rec") != std::string::npos; break;
      case kCompuChef: end = line.starts_with("    *** Recipe"); break;
      case kOther: end = line.starts_with("---End"); break;
      case kMealMaster: end = line == szMMEnd; break;
      default: end = line.starts_with("--- "); break;
    }
    if (end) {
      recipes.push_back(recipe);
      recipe.clear();
    }
  }
  if (!Words(recipe).empty()) recipes.push_back(recipe);
  return recipes;
}

// The converted recipes: the text after `prefix`, cut after each end line.
inline std::vector<std::string> SplitConverted(std::string_view text, const Target& target) {
  std::vector<std::string> recipes;
  std::string recipe;
  for (const std::string& line : Lines(text)) {
    recipe += line + "\n";
    if (line == target.end_line) {
      recipes.push_back(recipe);
      recipe.clear();
    }
  }
  if (!Words(recipe).empty()) recipes.push_back(recipe);
  return recipes;
}

// Runs the program on `input` in `dir` (which holds the bundled lists)
// without keyword and with the target's, and checks every converted recipe.
inline Outcome CheckConversions(const ScratchDir& dir, const std::string& input,
                                const Target& target, const std::string& what) {
  Outcome outcome;
  WriteFile(dir.File("IN.TXT"), input);
  std::map<RecipeFormatId, std::string> split;
  RunResult scan = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  if (scan.exit_code != 0) {
    outcome.faults.push_back(what + ": the scan ended with " + std::to_string(scan.exit_code));
    return outcome;
  }
  for (int f = 0; f < kFormatCount; ++f) {
    split[static_cast<RecipeFormatId>(f)] =
        FromDos(ReadFile(dir.File(std::string(kRecipeFormats[f].split_file))));
  }
  RunResult run = RunRecxlate(dir.path(), {target.keyword}, "IN.TXT\n");
  if (run.exit_code != 0) {
    outcome.faults.push_back(what + ": the conversion ended with " +
                             std::to_string(run.exit_code));
    return outcome;
  }
  std::string written =
      FromDos(ReadFile(dir.File(std::string(kRecipeFormats[target.format].split_file))));
  const std::string& own = split[target.format];
  if (!written.starts_with(own)) {
    outcome.faults.push_back(what + ": the target's own recipes were changed");
    return outcome;
  }
  std::vector<std::string> converted = SplitConverted(written.substr(own.size()), target);
  size_t next = 0;
  for (RecipeFormatId format : target.sources) {
    std::vector<std::string> recipes = SplitRecipes(split[format], format);
    for (size_t i = 0; i < recipes.size(); ++i, ++next) {
      std::string label = what + ", " + std::string(kRecipeFormats[format].name) + " recipe " +
                          std::to_string(i + 1) + " by " + target.keyword;
      if (next >= converted.size()) {
        outcome.faults.push_back(label + ": no converted recipe");
        continue;
      }
      CheckRecipe(format, target, recipes[i], converted[next], label, outcome);
    }
  }
  if (next < converted.size()) {
    outcome.faults.push_back(what + ": more converted recipes than source recipes");
  }
  return outcome;
}

// ---------------------------------------------------------------------------
// The property over the three kinds of input, as each target's tests run it.

inline constexpr int kRecipesPerFile = 6;

// The generated file `seed` of `format`: the same for every target.
inline std::string GeneratedFile(RecipeFormatId format, int seed) {
  RecipeMaker maker(static_cast<unsigned>(seed * 97 + format));
  return maker.Collection(format, kRecipesPerFile);
}

// The files of real recipes that the fixtures hold, and the bundled sample.
inline std::vector<std::string> SampleFiles() {
  std::vector<std::string> files = {SourcePath("examples/COOKBOOK.TXT")};
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::recursive_directory_iterator(SourcePath("tests/fixtures/real"))) {
    if (entry.is_regular_file() && entry.path().stem().string().starts_with("input")) {
      files.push_back(entry.path().string());
    }
  }
  return files;
}

inline std::string Faults(const Outcome& outcome) {
  std::string text;
  for (const std::string& fault : outcome.faults) text += fault + "\n";
  return text;
}

inline void ExpectGeneratedRecipesKeepTheirWords(const Target& target, int seeds) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  for (RecipeFormatId format : target.sources) {
    for (int seed = 1; seed <= seeds; ++seed) {
      std::string what = std::string(kRecipeFormats[format].name) + " file " + std::to_string(seed);
      Outcome outcome = CheckConversions(dir, GeneratedFile(format, seed), target, what);
      EXPECT_TRUE(outcome.faults.empty()) << Faults(outcome);
    }
  }
}

inline void ExpectSampleFilesKeepTheirWords(const Target& target) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  std::vector<std::string> files = SampleFiles();
  EXPECT_GT(files.size(), 1u) << "no real recipe files in tests/fixtures/real";
  for (const std::string& file : files) {
    Outcome outcome = CheckConversions(dir, ReadFile(file), target,
                                       std::filesystem::path(file).filename().string());
    EXPECT_TRUE(outcome.faults.empty()) << Faults(outcome);
  }
}

}  // namespace words_kept

#endif  // RECXLATE_TESTS_RECIPE_WORDS_KEPT_H_
