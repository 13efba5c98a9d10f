// Nothing lost, over many generated collections of recipes: after a run
// without keyword every recipe of the six simply copied formats stands in
// its split file in input order, byte for byte as read (and every Meal-Master
// recipe in MEALMAST in its frame), and the counts are right; after any run
// the input is unchanged, TEMPBOOK is gone and a conversion has only appended
// to its target. The expected split files come from the scan model, which
// follows the format rules on its own.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../fuzz/checks/dos_text.h"
#include "../../fuzz/checks/scan_model.h"
#include "support/test_support.h"

namespace {

using hardening::kModelFormats;
using hardening::kModelMealMaster;
using hardening::kModelSplitFile;

class CollectionMaker {
 public:
  explicit CollectionMaker(unsigned seed) : random_(seed) {}

  std::string Make() {
    text_.clear();
    int parts = Pick(0, 12);
    for (int i = 0; i < parts; ++i) {
      if (Pick(0, 3) == 0) {
        Line(Words());
      } else {
        Recipe(Pick(0, kModelFormats - 1), i + 1 == parts);
      }
    }
    // Now and then the file ends without a line end, or with a Ctrl-Z and
    // bytes after it that are not part of the file.
    int ending = Pick(0, 9);
    if (ending == 0 && !text_.empty() && text_.back() == '\n') {
      text_.pop_back();
      if (!text_.empty() && text_.back() == '\r') text_.pop_back();
    }
    if (ending == 1) text_ += "\x1a" + Words() + "\r\n";
    return text_;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string Words() {
    static const char* const kWords[] = {
        "1 cup flour", "2 tablespoons sugar", "Servings: 4", "bake", "at 350", "\t", "  ",
        "1/2", "salt", "Recipe", "-End", "---", "%%%%", "*** Recipe", "MRS:", "\x1b[1m",
        "caf\xe9", "\r", "Title:", "--- ", "-Begin", "---Begin", "Recipe Ext"};
    std::string words;
    int count = Pick(0, 14);
    for (int i = 0; i < count; ++i) {
      if (i > 0) words += ' ';
      words += kWords[Pick(0, std::size(kWords) - 1)];
    }
    // Long lines are read in pieces of 79 characters.
    if (Pick(0, 7) == 0) words += std::string(Pick(60, 200), 'w');
    return words;
  }

  void Line(const std::string& text) { text_ += text + (Pick(0, 2) ? "\r\n" : "\n"); }

  void Recipe(int format, bool may_be_cut_off) {
    static const char* const kStart[] = {"-Begin Recipe Export- Larderly version 0.96 Beta A",
                                         "    **********", "MRS: MASTER RECIPE SYSTEM",
                                         "=====< RECIPE ", "---Begin", "%%%%%%%%%%%%",
                                         "MMMMM----- Recipe Extracted from Meal-Master"};
    static const char* const kEnd[] = {"-End Recipe Export-", "    *** Recipe Via Compu-Chef",
                                       "--- ", "--- ", "---End", "--- ", ""};
    static const char* const kStartInside[] = {
        "-Begin", "    **********", "MRS: MASTER", "=====< RECIPE x", "---Begin", "%%%%%%%%%%%%",
        "---------- Recipe via Meal-Master (tm) v8.05", "MMMMM----- Recipe via Meal-Master"};
    // Meal-Master recipes come in the extracted layout and in today's.
    bool today = format == kModelMealMaster && Pick(0, 1);
    if (today) {
      Line(Pick(0, 1) ? "---------- Recipe via Meal-Master (tm) v8.05" : "MMMMM----- Meal-Master");
    } else {
      Line(kStart[format] + (Pick(0, 1) ? Words() : ""));
    }
    int body = Pick(0, 8);
    for (int i = 0; i < body; ++i) {
      int kind = Pick(0, 9);
      if (kind == 0) {
        // Another recipe's start line inside a recipe ends it.
        Line(kStartInside[Pick(0, 7)] + Words());
      } else if (format == kModelMealMaster && kind < 5) {
        // Two-column lines: the right half starts after the blank at column 41.
        static const std::string kMealMasterLines[] = {
            "     Title: Stew", "Categories: Main", "  Servings: 6", "   2 c  beef",
            "-----Sauce-----", "+-+-+ mixed run", "      Title: Stew", " Categories: Main, Side",
            "      Yield: 4 servings", "      Yield: 1 loaf", "MMMMM-----TOPPING-----",
            "      2 c  Flour" + std::string(25, ' ') + "      1 ts Salt",
            "           - sifted" + std::string(22, ' ') + "           - fine",
            std::string(41, ' ') + "      1 c  Milk", "      1 T  Butter   ", " ", "-----",
            "MMMMM"};
        Line(kMealMasterLines[Pick(0, std::size(kMealMasterLines) - 1)]);
      } else {
        Line(Words());
      }
    }
    if (may_be_cut_off && Pick(0, 4) == 0) return;
    if (today) {
      static const char* const kTodaysEnd[] = {"-----", "MMMMM", "-----   "};
      Line(Pick(0, 3) ? kTodaysEnd[Pick(0, 2)] : std::string(Pick(50, 90), '-'));
    } else if (format == kModelMealMaster) {
      Line(Pick(0, 1) ? std::string(77, '-') : "--- " + Words());
    } else {
      Line(kEnd[format] + Words());
    }
  }

  std::mt19937 random_;
  std::string text_;
};

std::string SummaryOf(const hardening::ScanOutcome& scan, int ld_flag) {
  static const int kSummaryOrder[] = {
      hardening::kModelLarderly, hardening::kModelMealMaster, hardening::kModelCompuChef,
      hardening::kModelMrs,      hardening::kModelTabulet,    hardening::kModelVittles,
      hardening::kModelOther};
  static const char* const kNames[] = {"Larderly", "CompuChef", "MRS", "Vittles",
                                       "Other",    "Tabulet",   "MealMaster"};
  std::string summary = "\nEOF\niFlagLD is " + std::to_string(ld_flag) + "\n";
  for (int f : kSummaryOrder) {
    summary += "There were " + std::to_string(scan.count[f]) + " " + kNames[f] + " Recipes\n";
  }
  return summary;
}

TEST(NothingLost, EveryCopiedRecipeStandsInItsSplitFileByteForByte) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  CollectionMaker maker(2024);
  for (int i = 0; i < 250; ++i) {
    const std::string input = maker.Make();
    const hardening::ScanOutcome scan = hardening::ModelScan(input);
    WriteFile(dir.File("IN.TXT"), input);
    RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
    ASSERT_EQ(run.exit_code, 0) << "collection " << i;
    EXPECT_EQ(FromSummary(run.output), SummaryOf(scan, 0)) << "collection " << i;
    EXPECT_NE(run.output.find("Input File Line # " + std::to_string(scan.reads) + "\r\nEOF"),
              std::string::npos)
        << "collection " << i;
    for (int f = 0; f < kModelFormats; ++f) {
      ASSERT_EQ(ReadFile(dir.File(kModelSplitFile[f])), hardening::DosEncode(scan.split[f]))
          << kModelSplitFile[f] << " of collection " << i << ":\n"
          << hardening::Escaped(input);
    }
    EXPECT_EQ(ReadFile(dir.File("IN.TXT")), input);
    EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
  }
}

TEST(NothingLost, ConversionsOnlyAppendToTheirTargetAndLeaveNoWorkFile) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  CollectionMaker maker(77);
  struct Keyword {
    const char* name;
    int target;  // the split file the conversion appends to
  };
  const Keyword keywords[] = {{"LD", hardening::kModelLarderly},
                              {"MM", kModelMealMaster},
                              {"CC", hardening::kModelCompuChef}};
  for (int i = 0; i < 60; ++i) {
    const std::string input = maker.Make();
    const hardening::ScanOutcome scan = hardening::ModelScan(input);
    WriteFile(dir.File("IN.TXT"), input);
    for (const Keyword& keyword : keywords) {
      RunResult run = RunRecxlate(dir.path(), {keyword.name}, "IN.TXT\n");
      ASSERT_EQ(run.exit_code, 0) << keyword.name << " on collection " << i;
      EXPECT_EQ(ReadFile(dir.File("IN.TXT")), input);
      EXPECT_FALSE(FileExists(dir.File("TEMPBOOK"))) << keyword.name << " " << i;
      for (int f = 0; f < kModelFormats; ++f) {
        std::string bytes = ReadFile(dir.File(kModelSplitFile[f]));
        std::string scanned = hardening::DosEncode(scan.split[f]);
        if (f == keyword.target) {
          EXPECT_TRUE(bytes.starts_with(scanned)) << kModelSplitFile[f] << " " << i;
        } else {
          EXPECT_EQ(bytes, scanned) << kModelSplitFile[f] << " " << keyword.name << " " << i;
        }
      }
    }
  }
}

// A real collection nobody here wrote, when the shared folder beside the
// source tree has it: every keyword, and the scan as the model says.
TEST(NothingLost, RealMealMasterSampleGoesThroughEveryKeywordAsTheModelSays) {
  const std::string path = SourcePath("tests/fixtures/real/mmf-sample/input.mmf");
  if (!FileExists(path)) GTEST_SKIP() << "no " << path;
  const std::string input = ReadFile(path);
  const hardening::ScanOutcome scan = hardening::ModelScan(input);
  EXPECT_GT(scan.count[kModelMealMaster], 0);
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.MMF"), input);
  for (const char* keyword : {"", "LD", "MM", "CC"}) {
    std::vector<std::string> args;
    if (*keyword) args.push_back(keyword);
    RunResult run = RunRecxlate(dir.path(), args, "IN.MMF\n");
    ASSERT_EQ(run.exit_code, 0) << keyword;
    EXPECT_EQ(ReadFile(dir.File("IN.MMF")), input);
    EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
    std::string expected = SummaryOf(scan, *keyword == 'L');
    EXPECT_EQ(FromSummary(run.output).substr(0, expected.size()), expected) << keyword;
    for (int f = 0; f < kModelFormats; ++f) {
      std::string bytes = ReadFile(dir.File(kModelSplitFile[f]));
      std::string scanned = hardening::DosEncode(scan.split[f]);
      bool target = (*keyword == 'L' && f == hardening::kModelLarderly) ||
                    (*keyword == 'M' && f == kModelMealMaster) ||
                    (*keyword == 'C' && f == hardening::kModelCompuChef);
      EXPECT_TRUE(target ? bytes.starts_with(scanned) : bytes == scanned)
          << kModelSplitFile[f] << " with keyword '" << keyword << "'";
    }
  }
}

// The model itself, on cases worked out by hand from the format rules.
TEST(NothingLost, ScanModelFollowsTheFormatRulesOnHandWorkedCases) {
  // A Larderly end line that also begins with "-Begin" ends the input: the
  // read that meets the end delivers nothing, and the line is not tested again.
  hardening::ScanOutcome scan = hardening::ModelScan("-Begin a\n-Begin b -End Rec\n");
  EXPECT_EQ(scan.count[hardening::kModelLarderly], 1);
  EXPECT_EQ(scan.split[hardening::kModelLarderly], "-Begin a\n-Begin b -End Rec\n");
  EXPECT_EQ(scan.reads, 3);
  // An MRS end line that holds "Recipe Ext" starts a Meal-Master recipe too,
  // which the CompuChef start line then cuts off; a CompuChef recipe gets
  // one empty line after its end line.
  scan = hardening::ModelScan("MRS: MASTER\n--- Recipe Ext\n    **********\n    *** Recipe\n");
  EXPECT_EQ(scan.count[hardening::kModelMrs], 1);
  EXPECT_EQ(scan.count[kModelMealMaster], 1);
  EXPECT_EQ(scan.count[hardening::kModelCompuChef], 1);
  EXPECT_EQ(scan.split[hardening::kModelMrs], "MRS: MASTER\n--- Recipe Ext\n");
  EXPECT_EQ(scan.split[kModelMealMaster],
            "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------\n");
  EXPECT_EQ(scan.split[hardening::kModelCompuChef], "    **********\n    *** Recipe\n\n");
  // A line of 86 characters is one line read in two pieces: the end marker
  // past its 79th character ends nothing. The splitter's read and the
  // scan's both meet the end.
  scan = hardening::ModelScan("---Begin\n" + std::string(79, 'a') + "---End\n");
  EXPECT_EQ(scan.split[hardening::kModelOther], "---Begin\n" + std::string(79, 'a') + "---End\n");
  EXPECT_EQ(scan.reads, 5);
  // A Larderly recipe without its end line ends where the MRS recipe starts.
  scan = hardening::ModelScan("-Begin a\nx\nMRS: MASTER\n--- \n");
  EXPECT_EQ(scan.count[hardening::kModelLarderly], 1);
  EXPECT_EQ(scan.count[hardening::kModelMrs], 1);
  EXPECT_EQ(scan.split[hardening::kModelLarderly], "-Begin a\nx\n");
  EXPECT_EQ(scan.split[hardening::kModelMrs], "MRS: MASTER\n--- \n");
  // Today's Meal-Master layout in the frame of MEALMAST, two columns one
  // ingredient a line, the left column first.
  scan = hardening::ModelScan(
      "---------- Recipe via Meal-Master (tm) v8.05\n \n      Title: Tea\n      Yield: 2\n"
      "      2 c  Flour" + std::string(25, ' ') + "      1 ts Salt\n      1 c  Milk\n-----\n");
  EXPECT_EQ(scan.split[kModelMealMaster],
            "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------"
            "\n\n     Title: Tea\n  Servings:  2\n      2 c  Flour\n      1 c  Milk\n"
            "      1 ts Salt\n" +
                std::string(77, '-') + "\n");
  // A Meal-Master recipe gets the fixed header and end line, an empty line
  // before a title that comes second, one servings layout (the character
  // after the colon is skipped) and sub-headings of 36 dashes.
  scan = hardening::ModelScan(
      "xx Recipe Ext\n\n     Title: Stew\n Servings:12\n-----Sauce\n--- \n");
  EXPECT_EQ(scan.split[kModelMealMaster],
            "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------"
            "\n\n     Title: Stew\n  Servings:  2\n" +
                std::string(36, '-') + "Sauce\n" + std::string(77, '-') + "\n");
  // CR LF is read as LF; a Ctrl-Z ends the file.
  scan = hardening::ModelScan("%%%%%%%%%%%%\r\nx\r\n\x1a--- \r\n");
  EXPECT_EQ(scan.split[hardening::kModelTabulet], "%%%%%%%%%%%%\nx\n");
}

}  // namespace
