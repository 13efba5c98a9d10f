// Runs of the built program that keep its standard error apart from its
// standard output, in folders whose listing is the same from run to run, so
// that the console text of two runs can be compared byte for byte.
#ifndef RECXLATE_TESTS_SUPPORT_ERROR_RUN_H_
#define RECXLATE_TESTS_SUPPORT_ERROR_RUN_H_

#include <string>
#include <vector>

struct ErrorRun {
  int exit_code = -1;  // 128 + the signal when killed, e.g. by the time limit
  std::string output;  // standard output
  std::string errors;  // standard error
};

// Runs the program in `dir` with `args`, `typed` on standard input; a run
// that takes longer than `time_limit` seconds is killed.
ErrorRun RunKeepingErrors(const std::string& dir, const std::vector<std::string>& args,
                          const std::string& typed, unsigned time_limit = 60);

// Standard error line by line, without the line ends; a last line without
// one comes back with "<no line end>" after it.
std::vector<std::string> ErrorLines(const std::string& errors);

// Standard error without the summary that ends every run that was not
// stopped (a line per split file, then the count of warnings), for tests of
// the warnings that come before it.
std::string WithoutRunSummary(const std::string& errors);

// A folder of its own inside a scratch folder (so that its ".." is no shared
// /tmp), whose entries, "." and ".." all show 03:04 am on 01/02/126 in the
// listing once Settle has run.
class SteadyFolder {
 public:
  SteadyFolder();
  SteadyFolder(const SteadyFolder&) = delete;
  SteadyFolder& operator=(const SteadyFolder&) = delete;
  ~SteadyFolder();

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Gives every entry, the folder and its parent the fixed time.
  void Settle() const;
  // The listing the program prints of the folder as it is now, worked out
  // from its entries by the listing's rules: the header, "." and "..", the
  // names sorted, each with its size (0 for folders), the fixed time and
  // date, its kind and flags; then the total and an empty line.
  std::string Listing() const;
  // The names in the folder, with the contents of the files, for a check
  // that a run changed nothing.
  std::vector<std::string> Contents() const;

 private:
  std::string outer_;
  std::string path_;
};

#endif  // RECXLATE_TESTS_SUPPORT_ERROR_RUN_H_
