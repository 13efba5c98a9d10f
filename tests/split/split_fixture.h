// Runs one splitter, or the whole scan, on a small input inside a scratch
// directory and hands back what the split files received.
#ifndef RECXLATE_TESTS_SPLIT_SPLIT_FIXTURE_H_
#define RECXLATE_TESTS_SPLIT_SPLIT_FIXTURE_H_

#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/line.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"

class SplitFixture {
 public:
  // Opens `input` (LF line ends; the read translation is tested elsewhere)
  // as the input file and creates the seven split files.
  explicit SplitFixture(const std::string& input) : dir_(true) {
    WriteFile("IN", input);
    fpInput = DosFile::OpenForReading("IN");
    OpenSplitFiles();
    StartInputScan();
    for (int64_t& count : iRecipeCount) count = 0;
  }
  ~SplitFixture() {
    fpInput.reset();
    for (auto& file : fpSplit) file.reset();
  }

  // Reads the first input line and calls `splitter` on it, as the scan
  // does; `returned` keeps what the splitter returned. iInputLine counts the
  // splitter's own reads.
  std::string Split(int (*splitter)(Line*), RecipeFormatId format) {
    ReadInputLine(&line);
    iInputLine = 0;
    returned = splitter(&line);
    return Output(format);
  }

  // What the split file of `format` holds so far, with LF line ends.
  std::string Output(RecipeFormatId format) {
    fpSplit[format]->Close();
    return FromDos(ReadFile(std::string(kRecipeFormats[format].split_file)));
  }

  Line line;
  int returned = -1;

 private:
  ScratchDir dir_;
};

// Everything written to standard error while it lives goes to a file of the
// current directory instead, and comes back from Text().
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    saved_ = ::dup(2);
    int file = ::open(kFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, 2);
    ::close(file);
  }
  ~StandardErrorCapture() { Restore(); }
  std::string Text() {
    Restore();
    return ReadFile(kFile);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  static constexpr const char* kFile = "STDERR.TXT";
  int saved_ = -1;
};

#endif  // RECXLATE_TESTS_SPLIT_SPLIT_FIXTURE_H_
