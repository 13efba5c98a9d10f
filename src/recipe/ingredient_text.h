// The text that both ingredient rewriters carry over from a source line into
// the line they build: the rest of the line from a place on, which never
// starts past the line end so the new line keeps it, the same rest with its
// leading blanks folded, and the test for a measure word that says "each".
#ifndef RECXLATE_RECIPE_INGREDIENT_TEXT_H_
#define RECXLATE_RECIPE_INGREDIENT_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// The line from `from` to its end; a start that would skip the line end
// starts at the line end instead, so the new line keeps it.
inline std::string_view RestFrom(std::string_view line, size_t from) {
  size_t line_end = line.ends_with('\n') ? line.size() - 1 : line.size();
  return line.substr(from < line_end ? from : line_end);
}

// The text of the line from `from` on, with the blanks it begins with,
// however many a column layout put there, folded: one blank stands for them
// when `blank` is set (and there were any), none otherwise.
struct FoldedText {
  bool blank;
  std::string_view rest;
};
inline FoldedText FoldLeadingBlanks(std::string_view line, size_t from, bool blank) {
  bool had_blanks = from < line.size() && line[from] == ' ';
  while (from < line.size() && line[from] == ' ') ++from;
  return {blank && had_blanks, RestFrom(line, from)};
}

// Appends the text of the line from `from` on, its leading blanks folded.
inline void AppendText(std::string_view line, size_t from, bool blank, std::string& out) {
  FoldedText text = FoldLeadingBlanks(line, from, blank);
  if (text.blank) out.push_back(' ');
  out.append(text.rest);
}

inline char LowerAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "ea", "each", "EA." and the like, with blanks around them or not: the
// measure word says the unit "ea" itself, so it is written once.
inline bool SaysEach(std::string_view word) {
  size_t first = word.find_first_not_of(' ');
  size_t last = word.find_last_not_of(' ');
  if (first == std::string_view::npos) return false;
  word = word.substr(first, last - first + 1);
  if (word.ends_with('.')) word.remove_suffix(1);
  // "ea" is the first two letters of "each".
  constexpr std::string_view kEach = "each";
  if (word.size() != 2 && word.size() != kEach.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (LowerAsciiLetter(word[k]) != kEach[k]) return false;
  }
  return true;
}

#endif  // RECXLATE_RECIPE_INGREDIENT_TEXT_H_
