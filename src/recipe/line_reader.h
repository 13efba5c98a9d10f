// The conversions read their files a whole line at a time, however long the
// line, so no rule sees half a line and nothing is cut or joined. One buffer
// serves every line of a pass. A line past DosFile::kWholeLineLimit comes in
// pieces, which keeps memory flat: the first piece is handled as the line, and
// each further piece is marked as the rest of it, to follow it unchanged.
#ifndef RECXLATE_RECIPE_LINE_READER_H_
#define RECXLATE_RECIPE_LINE_READER_H_

#include <string>

#include "platform/dos_file.h"

class LineReader {
 public:
  explicit LineReader(DosFile& file) : file_(file) {}

  // Reads the next line, or the next piece of a long one; false at the end
  // of the file, with the line empty.
  bool Next() {
    rest_ = more_;
    if (!file_.ReadWholeLine(line_)) {
      rest_ = more_ = false;
      return false;
    }
    more_ = !line_.ends_with('\n') && line_.size() >= DosFile::kWholeLineLimit;
    return true;
  }

  // The text read; a rule may rewrite it in place.
  std::string& line() { return line_; }
  // The text read goes on the line read before, which ran past the limit.
  bool rest_of_line() const { return rest_; }
  // The text read is not the end of its line: a rest follows.
  bool continues() const { return more_; }

 private:
  DosFile& file_;
  std::string line_;
  bool rest_ = false;
  bool more_ = false;
};

#endif  // RECXLATE_RECIPE_LINE_READER_H_
