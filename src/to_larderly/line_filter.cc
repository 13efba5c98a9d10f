// The shared loop of the conversions into Larderly, and the two ways it
// builds a line from the line read: a prefix before the rest of the line,
// and the keywords line rebuilt from a category list.
#include "to_larderly/line_filter.h"

#include <string>

#include "recipe/fixed_lines.h"
#include "recipe/line_reader.h"
#include "recipe/words.h"

namespace {

constexpr size_t kNoMatch = std::string_view::npos;

// Where the rule's text stands in the line (0 for a test on the first
// characters), or kNoMatch when the rule does not fit.
size_t Match(const LineTest& test, std::string_view line) {
  switch (test.kind) {
    case LineTest::kFirst:
      return StartsWithFirst(line, test.text, test.n) ? 0 : kNoMatch;
    case LineTest::kAnywhere:
      return line.find(test.text);
    case LineTest::kLeading:
      return MarkerLeads(line, test.text) ? line.find(test.text) : kNoMatch;
    case LineTest::kAnyOther:
      return 0;
  }
  return kNoMatch;
}

// The line from the `from`-th character of the match on, up to and including
// its line end.
std::string_view TextFrom(std::string_view line, size_t match, size_t from) {
  size_t at = match + from - 1;
  return at < line.size() ? line.substr(at) : std::string_view();
}

// Appends `szLDKeywords` and the blank-separated pieces of `list` joined by
// ", ". Only blanks separate, and commas stay in their pieces, unless
// `commas_separate` is set and the list holds one: then only commas do. The
// line end is never a piece, so no keyword is cut to make room for it and
// no ", " is left dangling before it.
void AppendKeywordList(std::string& out, std::string_view list, bool commas_separate) {
  out += szLDKeywords;
  // A list written with commas keeps its categories of several words whole.
  const char separator = commas_separate && list.find(',') != kNoMatch ? ',' : ' ';
  bool first = true;
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(separator, at);
    if (end == kNoMatch) end = list.size();
    std::string_view piece = list.substr(at, end - at);
    size_t text = piece.find_first_not_of(' ');
    if (text != kNoMatch) {
      piece = piece.substr(text, piece.find_last_not_of(' ') - text + 1);
      if (!first) out += ", ";
      out.append(piece);
      first = false;
    }
    at = end + 1;
  }
}

struct FilterState {
  DosFile& out;
  bool recipe_open = false;
  // Title and keywords lines past 79 characters are built whole here and written whole.
  std::string built = {};
};

void WriteFixedLine(FilterState& state, std::string_view text) {
  state.out.Write(text);
  state.out.Write("\n");
}

void WriteFrame(FilterState& state, LineAction::Frame frame) {
  switch (frame) {
    case LineAction::kNoFrame:
      return;
    case LineAction::kBegin:
      WriteFixedLine(state, szLDBegin);
      state.recipe_open = true;
      return;
    case LineAction::kBeginOnce:
      if (!state.recipe_open) WriteFixedLine(state, szLDBegin);
      state.recipe_open = true;
      return;
    case LineAction::kEndOpenThenBegin:
      if (state.recipe_open) WriteFixedLine(state, szLDEnd);
      WriteFixedLine(state, szLDBegin);
      state.recipe_open = true;
      return;
    case LineAction::kEnd:
      WriteFixedLine(state, szLDEnd);
      state.recipe_open = false;
      return;
  }
}

void WriteBody(FilterState& state, const LineAction& action, std::string_view line,
               size_t match) {
  switch (action.body) {
    case LineAction::kDropped:
      if (action.keep_words && !HoldsNoWord(line)) state.out.WriteLine(line);
      return;
    case LineAction::kCopied:
      state.out.WriteLine(line);
      return;
    case LineAction::kTextFrom:
      state.built.assign(action.prefix);
      state.built.append(TextFrom(line, match, action.from));
      state.out.Write(state.built);
      return;
    case LineAction::kKeywordList: {
      std::string_view list = TextFrom(line, match, action.from);
      bool had_line_end = list.ends_with('\n');
      if (had_line_end) list.remove_suffix(1);
      state.built.clear();
      AppendKeywordList(state.built, list, action.commas_separate);
      if (had_line_end && action.keep_line_end) state.built += '\n';
      state.built += '\n';
      state.out.Write(state.built);
      return;
    }
  }
}

// Writes what the rule says; returns the rest of the line that is to go
// through the rules as a line of its own, or an empty text.
std::string_view Apply(FilterState& state, const LineAction& action, std::string_view line,
                       size_t match) {
  WriteFrame(state, action.frame);
  WriteBody(state, action, line, match);
  for (std::string_view fixed : action.then) {
    if (!fixed.empty()) WriteFixedLine(state, fixed);
  }
  if (!action.rest_after.empty() && line.starts_with(action.rest_after)) {
    std::string_view rest = line.substr(action.rest_after.size());
    if (!HoldsNoWord(rest)) return rest;
  }
  return {};
}

void Filter(FilterState& state, std::span<const LineRule> rules, std::string_view line) {
  while (!line.empty()) {
    std::string_view rest;
    bool handled = false;
    for (const LineRule& rule : rules) {
      size_t match = Match(rule.test, line);
      if (match == kNoMatch) continue;
      rest = Apply(state, rule.action, line, match);
      handled = true;
      break;
    }
    // Nothing is rejected: a line that no rule fits goes through as it is.
    if (!handled) state.out.WriteLine(line);
    line = rest;
  }
}

}  // namespace

int FilterToLarderly(RecipeFormatId source, std::span<const LineRule> rules) {
  LineReader in(*fpSplit[source]);
  FilterState state{*fpSplit[kLarderly]};
  while (in.NextView()) {
    const std::string_view line = in.view();
    // The rest of a line too long for one read follows its first piece.
    if (in.rest_of_line()) {
      state.out.WriteLine(line);
    } else {
      Filter(state, rules, line);
    }
  }
  return 0;
}
