// The user guide stays true: its session, its folder listing and every block
// marked "<!-- checked: ... -->" in README.md are compared with what the
// program does on the bundled sample and with the scan's own start tests.
//
// The marks, each on the line before a fenced block:
//   checked: transcript              first line "$ recxlate [ARG]"; then the
//                                    console as a terminal shows it. Lines
//                                    before the "Input File Name: " line are
//                                    the listing, left out of the comparison.
//   checked: listing of the sample folder
//                                    the listing, times and dates aside.
//   checked: sample recipe in FILE   "start |" line and two "      |" lines:
//                                    the start of a sample recipe; "end   |":
//                                    the line that ends it in split file FILE.
//   checked: converted by KW into FILE
//                                    lines of FILE after a run with KW, in
//                                    order; "[...]" stands for lines left out.
//   checked: start lines             "NAME: ..." heads, "found  |" lines that
//                                    the scan files under NAME, "missed |"
//                                    lines that no start test takes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "split/recipe_formats.h"
#include "support/test_support.h"

namespace {

const char kPrompt[] = "Input File Name: ";
const char kTypedName[] = "COOKBOOK.TXT";

struct CheckedBlock {
  std::string what;  // the text after "checked: "
  int line_number;   // of the mark, for messages
  std::vector<std::string> lines;
};

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::vector<CheckedBlock> CheckedBlocks() {
  static const std::string kMark = "<!-- checked: ";
  std::vector<std::string> readme = SplitLines(ReadFile(SourcePath("README.md")));
  std::vector<CheckedBlock> blocks;
  for (size_t i = 0; i < readme.size(); ++i) {
    if (!readme[i].starts_with(kMark)) continue;
    CheckedBlock block;
    block.line_number = static_cast<int>(i) + 1;
    size_t end_of_what = readme[i].find(" -->");
    block.what = readme[i].substr(kMark.size(), end_of_what - kMark.size());
    EXPECT_TRUE(i + 1 < readme.size() && readme[i + 1].starts_with("```"))
        << "README.md line " << block.line_number << ": no fenced block after the mark";
    size_t j = i + 2;
    for (; j < readme.size() && readme[j] != "```"; ++j) block.lines.push_back(readme[j]);
    blocks.push_back(block);
    i = j;
  }
  return blocks;
}

std::vector<CheckedBlock> BlocksStartingWith(std::string_view what) {
  std::vector<CheckedBlock> found;
  for (const CheckedBlock& block : CheckedBlocks()) {
    if (block.what.starts_with(what)) found.push_back(block);
  }
  return found;
}

// What a terminal shows of the console bytes: the typed name echoed after
// the prompt, a carriage return sending the cursor back to the start of the
// line, where later characters overwrite earlier ones.
std::vector<std::string> TerminalView(const std::string& console) {
  std::string bytes = console;
  size_t prompt = bytes.find(kPrompt);
  if (prompt != std::string::npos) {
    bytes.insert(prompt + sizeof kPrompt - 1, std::string(kTypedName) + "\n");
  }
  std::vector<std::string> screen;
  std::string line;
  size_t column = 0;
  for (char c : bytes) {
    if (c == '\n') {
      screen.push_back(line);
      line.clear();
      column = 0;
    } else if (c == '\r') {
      column = 0;
    } else {
      if (column < line.size()) {
        line[column] = c;
      } else {
        line.push_back(c);
      }
      ++column;
    }
  }
  if (!line.empty()) screen.push_back(line);
  return screen;
}

std::string Joined(const std::vector<std::string>& lines, size_t from = 0) {
  std::string text;
  for (size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

size_t PromptLine(const std::vector<std::string>& lines, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i) {
    if (lines[i].starts_with(kPrompt)) return i;
  }
  return lines.size();
}

// A folder holding the sample cookbook and the bundled reference lists.
class SampleFolder {
 public:
  SampleFolder() {
    InstallReferenceLists(dir_.path());
    WriteFile(dir_.File(kTypedName), ReadFile(SourcePath("examples/COOKBOOK.TXT")));
  }
  RunResult Run(const std::vector<std::string>& args) {
    return RunRecxlate(dir_.path(), args, std::string(kTypedName) + "\n");
  }
  std::vector<std::string> SplitFile(std::string_view name) {
    return SplitLines(ReadFile(dir_.File(std::string(name))));
  }

 private:
  ScratchDir dir_;
};

// The format whose start test the scan applies first and that takes the
// line; kFormatCount when none does.
int FormatOfStartLine(const std::string& line) {
  std::string as_read = line + "\n";
  for (int f = 0; f < kFormatCount; ++f) {
    if (kRecipeFormats[f].is_start(as_read)) return f;
  }
  return kFormatCount;
}

int FormatOfSplitFile(std::string_view name) {
  for (int f = 0; f < kFormatCount; ++f) {
    if (kRecipeFormats[f].split_file == name) return f;
  }
  return kFormatCount;
}

// Where `wanted` stands as consecutive lines of `lines`, from `from` on;
// trailing blanks are invisible in the guide and not compared.
size_t FindRun(const std::vector<std::string>& lines, const std::vector<std::string>& wanted,
               size_t from = 0) {
  for (size_t at = from; at + wanted.size() <= lines.size(); ++at) {
    bool all = true;
    for (size_t k = 0; k < wanted.size() && all; ++k) {
      all = WithoutTrailingBlanks(lines[at + k]) == WithoutTrailingBlanks(wanted[k]);
    }
    if (all) return at;
  }
  return std::string::npos;
}

// An entry line of the listing holds its time in columns 28 to 35 and its
// date from column 39 up to the blank before the kind.
std::string WithoutTimeAndDate(std::string line) {
  if (line.size() > 40 && line[29] == ':') {
    line.replace(27, 8, "hh:mm xm");
    size_t date_end = line.find(' ', 38);
    if (date_end != std::string::npos) line.replace(38, date_end - 38, "mm/dd/yy");
  }
  return line;
}

struct MarginLine {
  std::string label;  // before the "|", blanks removed
  std::string text;   // after it
};

bool ParseMarginLine(const std::string& line, MarginLine& parsed) {
  size_t bar = line.find('|');
  if (bar == std::string::npos) return false;
  parsed.label = line.substr(0, bar);
  std::erase(parsed.label, ' ');
  parsed.text = line.substr(bar + 1);
  return true;
}

TEST(ReadmeTranscript, SessionOnTheSampleIsWhatTheProgramPrints) {
  std::vector<CheckedBlock> transcripts = BlocksStartingWith("transcript");
  ASSERT_FALSE(transcripts.empty()) << "README.md shows no checked transcript";
  for (const CheckedBlock& block : transcripts) {
    SCOPED_TRACE("transcript at README.md line " + std::to_string(block.line_number));
    ASSERT_FALSE(block.lines.empty());
    const std::string& command = block.lines[0];
    ASSERT_TRUE(command == "$ recxlate" || command.starts_with("$ recxlate ")) << command;
    std::vector<std::string> args;
    if (command.size() > 11) args.push_back(command.substr(11));

    SampleFolder folder;
    RunResult run = folder.Run(args);
    EXPECT_EQ(run.exit_code, 0);
    std::vector<std::string> shown = TerminalView(run.output);

    size_t readme_prompt = PromptLine(block.lines, 1);
    size_t real_prompt = PromptLine(shown);
    ASSERT_LT(readme_prompt, block.lines.size()) << "the transcript shows no prompt";
    ASSERT_LT(real_prompt, shown.size()) << run.output;
    // The listing changes from moment to moment; only its header is fixed.
    if (readme_prompt > 1) {
      EXPECT_EQ(block.lines[1], shown[0]);
    }
    EXPECT_EQ(Joined(block.lines, readme_prompt), Joined(shown, real_prompt))
        << "The program showed, from the prompt on:\n"
        << Joined(shown, real_prompt);
  }
}

TEST(ReadmeTranscript, ListingIsThatOfTheSampleFolderTimesAndDatesAside) {
  std::vector<CheckedBlock> listings = BlocksStartingWith("listing of the sample folder");
  ASSERT_EQ(listings.size(), 1u);
  SampleFolder folder;
  RunResult run = folder.Run({});
  std::vector<std::string> shown = TerminalView(run.output);
  shown.resize(PromptLine(shown));
  while (!shown.empty() && shown.back().empty()) shown.pop_back();

  auto masked = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += WithoutTimeAndDate(line) + "\n";
    return text;
  };
  EXPECT_EQ(masked(listings[0].lines), masked(shown)) << "The program listed:\n" << Joined(shown);
}

TEST(ReadmeExcerpts, EachFormatIsShownWithTheStartAndEndOfASampleRecipe) {
  std::vector<std::string> sample = SplitLines(ReadFile(SourcePath("examples/COOKBOOK.TXT")));
  SampleFolder folder;
  ASSERT_EQ(folder.Run({}).exit_code, 0);
  std::vector<bool> shown(kFormatCount, false);

  for (const CheckedBlock& block : BlocksStartingWith("sample recipe in ")) {
    SCOPED_TRACE(block.what + " at README.md line " + std::to_string(block.line_number));
    std::string split_name = block.what.substr(std::string("sample recipe in ").size());
    int format = FormatOfSplitFile(split_name);
    ASSERT_LT(format, kFormatCount) << "no split file " << split_name;
    shown[format] = true;

    std::vector<std::string> excerpt;
    std::string end_line;
    for (const std::string& line : block.lines) {
      MarginLine parsed;
      ASSERT_TRUE(ParseMarginLine(line, parsed)) << line;
      if (parsed.label == "start" || parsed.label.empty()) excerpt.push_back(parsed.text);
      if (parsed.label == "end") end_line = parsed.text;
    }
    ASSERT_EQ(excerpt.size(), 3u) << "a start line and the two lines after it";
    EXPECT_EQ(FormatOfStartLine(excerpt[0]), format) << excerpt[0];

    EXPECT_TRUE(FindRun(sample, excerpt) != std::string::npos) << "not in the sample";
    std::vector<std::string> split = folder.SplitFile(split_name);
    size_t start = FindRun(split, excerpt);
    ASSERT_TRUE(start != std::string::npos) << "not in " << split_name;
    size_t end = FindRun(split, {end_line}, start + 1);
    ASSERT_TRUE(end != std::string::npos) << "no end line " << end_line << " after it";
    // The recipe ends there: the split file goes on with the next recipe.
    size_t next = end + 1;
    if (format == kCompuChef && next < split.size() && split[next].empty()) ++next;
    if (next < split.size()) {
      EXPECT_EQ(FormatOfStartLine(split[next]), format)
          << end_line << " is followed by " << split[next];
    }
  }
  for (int f = 0; f < kFormatCount; ++f) {
    EXPECT_TRUE(shown[f]) << kRecipeFormats[f].name << " is not shown";
  }
}

TEST(ReadmeExcerpts, ConvertedRecipesAreWhatTheConversionsWrite) {
  std::vector<std::string> keywords;
  for (const CheckedBlock& block : BlocksStartingWith("converted by ")) {
    SCOPED_TRACE(block.what + " at README.md line " + std::to_string(block.line_number));
    std::string rest = block.what.substr(std::string("converted by ").size());
    size_t into = rest.find(" into ");
    ASSERT_NE(into, std::string::npos);
    std::string keyword = rest.substr(0, into);
    std::string split_name = rest.substr(into + 6);
    keywords.push_back(keyword);

    SampleFolder folder;
    ASSERT_EQ(folder.Run({keyword}).exit_code, 0);
    std::vector<std::string> split = folder.SplitFile(split_name);

    std::vector<std::vector<std::string>> pieces(1);
    for (const std::string& line : block.lines) {
      if (line == "[...]") {
        pieces.emplace_back();
      } else {
        pieces.back().push_back(line);
      }
    }
    // Each piece follows the one before; only "[...]" may stand between.
    size_t at = FindRun(split, pieces[0]);
    ASSERT_TRUE(at != std::string::npos) << "not in " << split_name << ":\n" << Joined(pieces[0]);
    for (size_t p = 1; p < pieces.size(); ++p) {
      size_t after = at + pieces[p - 1].size();
      at = FindRun(split, pieces[p], after);
      ASSERT_TRUE(at != std::string::npos)
          << "not in " << split_name << " after the piece before:\n" << Joined(pieces[p]);
      EXPECT_GT(at, after) << "\"[...]\" stands for no line";
    }
  }
  std::sort(keywords.begin(), keywords.end());
  EXPECT_EQ(keywords, (std::vector<std::string>{"CC", "LD", "MM"}));
}

TEST(ReadmeExcerpts, StartLinesFoundAndMissedAreWhatTheScanDecides) {
  std::vector<CheckedBlock> blocks = BlocksStartingWith("start lines");
  ASSERT_EQ(blocks.size(), 1u);
  std::vector<int> found(kFormatCount, 0);
  std::vector<int> missed(kFormatCount, 0);
  int format = kFormatCount;
  for (const std::string& line : blocks[0].lines) {
    if (line.empty() || line[0] == ' ') {
      MarginLine parsed;
      if (!ParseMarginLine(line, parsed)) continue;  // a note under a line
      ASSERT_LT(format, kFormatCount) << "no format named before " << line;
      if (parsed.label == "found") {
        EXPECT_EQ(FormatOfStartLine(parsed.text), format) << parsed.text;
        ++found[format];
      } else {
        ASSERT_EQ(parsed.label, "missed") << line;
        EXPECT_EQ(FormatOfStartLine(parsed.text), kFormatCount) << parsed.text;
        ++missed[format];
      }
      continue;
    }
    // A head "NAME: what the test is"; the console spells Meal-Master without the dash.
    std::string name = line.substr(0, line.find(':'));
    std::erase(name, '-');
    format = kFormatCount;
    for (int f = 0; f < kFormatCount; ++f) {
      if (kRecipeFormats[f].name == name) format = f;
    }
    ASSERT_LT(format, kFormatCount) << "no format " << name;
  }
  for (int f = 0; f < kFormatCount; ++f) {
    EXPECT_GT(found[f], 0) << kRecipeFormats[f].name;
    EXPECT_GT(missed[f], 0) << kRecipeFormats[f].name;
  }
}

}  // namespace
