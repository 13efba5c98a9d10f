// The one loop that every conversion into Larderly runs: each line of the
// source split file, read whole however long, is matched against the
// converter's table of rules, the first rule that fits says what goes to
// LARDERLY, and a line that no rule fits is copied. A converter supplies only
// its table.
#ifndef RECXLATE_TO_LARDERLY_LINE_FILTER_H_
#define RECXLATE_TO_LARDERLY_LINE_FILTER_H_

#include <cstddef>
#include <span>
#include <string_view>

#include "split/recipe_formats.h"

// How a rule recognises its line.
struct LineTest {
  enum Kind { kFirst, kAnywhere, kLeading, kAnyOther } kind = kAnyOther;
  std::string_view text = {};
  size_t n = 0;  // kFirst: the number of leading characters compared
};

// The first `n` characters of the line equal the first `n` of `text`.
consteval LineTest First(size_t n, std::string_view text) {
  if (n == 0 || n > text.size()) throw "a marker test compares 1 to text.size() characters";
  return {.kind = LineTest::kFirst, .text = text, .n = n};
}
// `text` occurs anywhere in the line; the rule's text is taken from that place.
consteval LineTest Anywhere(std::string_view text) {
  return {.kind = LineTest::kAnywhere, .text = text};
}
// `text` occurs with no word before it. A rule that takes its text from the
// marker on would lose a word before the marker: such a line is text of the
// recipe that merely mentions the marker, and the rule does not fit it.
consteval LineTest Leading(std::string_view text) {
  return {.kind = LineTest::kLeading, .text = text};
}
consteval LineTest AnyOtherLine() { return {.kind = LineTest::kAnyOther}; }

// What a rule writes. `frame` is the Larderly begin or end line it writes
// (or not) with the recipe-open flag; `body` is what becomes of the line read.
struct LineAction {
  enum Frame { kNoFrame, kBegin, kBeginOnce, kEndOpenThenBegin, kEnd } frame = kNoFrame;
  enum Body { kDropped, kCopied, kTextFrom, kKeywordList } body = kCopied;
  std::string_view prefix = {};  // kTextFrom: written before the text taken
  size_t from = 1;               // the text from this character of the match on (1 = its first)
  bool keep_line_end = false;    // kKeywordList: the list keeps the categories line's line end
  bool commas_separate = false;  // kKeywordList: a list that holds commas is split at them
  std::string_view then[2] = {};  // fixed lines written after, each followed by "\n"
  // A line that begins with this text, which the rule drops, carries what
  // follows it as a line of its own: that rest goes through the rules again.
  std::string_view rest_after = {};
  // A line that the rule drops is copied after all when it holds a word.
  bool keep_words = false;
};

consteval LineAction Dropped() { return {.body = LineAction::kDropped}; }
consteval LineAction Copied() { return {.body = LineAction::kCopied}; }
// `szLDBegin`.
consteval LineAction WriteBegin() {
  return {.frame = LineAction::kBegin, .body = LineAction::kDropped};
}
// `szLDBegin` only while no recipe is open: further header rows write nothing.
consteval LineAction WriteBeginOnce() {
  return {.frame = LineAction::kBeginOnce, .body = LineAction::kDropped};
}
// `szLDEnd` first if a recipe is still open, then `szLDBegin`.
consteval LineAction WriteEndIfOpenThenBegin() {
  return {.frame = LineAction::kEndOpenThenBegin, .body = LineAction::kDropped};
}
// `szLDEnd`; the recipe is closed.
consteval LineAction WriteEnd() {
  return {.frame = LineAction::kEnd, .body = LineAction::kDropped};
}
// `prefix`, then the line from the `from`-th character of the match on.
consteval LineAction TextFrom(std::string_view prefix, size_t from) {
  return {.body = LineAction::kTextFrom, .prefix = prefix, .from = from};
}
// The list from the `from`-th character of the match on, rebuilt as
// `szLDKeywords` and its blank-separated pieces joined by ", ", then "\n".
// With `commas_separate`, a list that holds a comma is split at its commas
// instead, each piece without the blanks around it.
consteval LineAction KeywordList(size_t from, bool keep_line_end, bool commas_separate = false) {
  return {.body = LineAction::kKeywordList,
          .from = from,
          .keep_line_end = keep_line_end,
          .commas_separate = commas_separate};
}
// `action`, but the line is copied when it holds a word: a row of a header
// that carries text besides its asterisks or percent signs.
consteval LineAction KeepingWords(LineAction action) {
  action.keep_words = true;
  return action;
}
// `action`; a line that begins with `fixed` gives its rest to the rules.
consteval LineAction RestAfter(LineAction action, std::string_view fixed) {
  action.rest_after = fixed;
  return action;
}
// `action`, followed by the fixed lines `first` (and `second`), each with "\n".
consteval LineAction Then(LineAction action, std::string_view first,
                          std::string_view second = {}) {
  action.then[0] = first;
  action.then[1] = second;
  return action;
}

struct LineRule {
  LineTest test;
  LineAction action;
};

// Reads fpSplit[source] from where it stands to its end and appends the
// filtered lines to fpSplit[kLarderly]. Returns 0.
int FilterToLarderly(RecipeFormatId source, std::span<const LineRule> rules);

#endif  // RECXLATE_TO_LARDERLY_LINE_FILTER_H_
