// The conversions read their files a whole line at a time, however long the
// line, so no rule sees half a line and nothing is cut or joined. One buffer
// serves every line of a pass; a pass that only looks at its lines reads them
// as views, without a copy. A line past DosFile::kWholeLineLimit comes in
// pieces, which keeps memory flat: the first piece is handled as the line, and
// each further piece is marked as the rest of it, to follow it unchanged.
#ifndef RECXLATE_RECIPE_LINE_READER_H_
#define RECXLATE_RECIPE_LINE_READER_H_

#include <string>
#include <string_view>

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

  // Reads like Next, for a pass that only looks at its lines: the text read
  // is view(), which the next read ends, and line() is left as it was.
  bool NextView() {
    rest_ = more_;
    if (!file_.ReadWholeLineView(view_, line_)) {
      rest_ = more_ = false;
      return false;
    }
    more_ = !view_.ends_with('\n') && view_.size() >= DosFile::kWholeLineLimit;
    return true;
  }

  // The text read by Next; a rule may rewrite it in place.
  std::string& line() { return line_; }
  // The text read by NextView.
  std::string_view view() const { return view_; }
  // The text read goes on the line read before, which ran past the limit.
  bool rest_of_line() const { return rest_; }
  // The text read is not the end of its line: a rest follows.
  bool continues() const { return more_; }

 private:
  DosFile& file_;
  std::string line_;
  std::string_view view_;
  bool rest_ = false;
  bool more_ = false;
};

#endif  // RECXLATE_RECIPE_LINE_READER_H_
