// Helpers shared by the tests: scratch directories, whole-file reads and
// writes, and runs of the built program.
#ifndef RECXLATE_TESTS_SUPPORT_TEST_SUPPORT_H_
#define RECXLATE_TESTS_SUPPORT_TEST_SUPPORT_H_

#include <string>
#include <vector>

// A fresh temporary directory, removed with its files when the object goes.
// With `enter`, the process works inside it until then (for unit tests of
// code that uses the current directory).
class ScratchDir {
 public:
  explicit ScratchDir(bool enter = false);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previous_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// The text as a DOS text file holds it: every "\n" becomes "\r\n".
std::string Dos(const std::string& text);
// The text of a DOS file with every CR LF turned back into LF.
std::string FromDos(const std::string& bytes);

// Copies the bundled MEASLIST.TXT and INGRLIST.TXT into `dir`.
void InstallReferenceLists(const std::string& dir);
// Writes small lists of your own, one entry per element, CR LF ended.
void WriteReferenceLists(const std::string& dir, const std::vector<std::string>& measures,
                         const std::vector<std::string>& ingredients);

struct RunResult {
  int exit_code = -1;
  std::string output;  // standard output
};

// Runs the built program in `dir` with `args`, feeding `input` on standard
// input (closed after it).
RunResult RunRecxlate(const std::string& dir, const std::vector<std::string>& args,
                      const std::string& input);

// The same on a pseudo-terminal, as a person at a terminal runs it: `typed`
// is typed in (without echo), and the output comes back as the terminal
// sends it (line feeds as CR LF). Standard error is not kept.
RunResult RunRecxlateOnTerminal(const std::string& dir, const std::vector<std::string>& args,
                                const std::string& typed);

struct ShellResult {
  int exit_code = -1;
  std::string output;  // standard output (and whatever the command routes there)
};

// Runs `command` through the shell and collects its standard output.
ShellResult RunShell(const std::string& command);

// The summary a run prints after its scan, with the counts in its order:
// Larderly, MealMaster, CompuChef, MRS, Tabulet, Vittles, Other.
std::string SummaryText(int flag_ld, int ld, int mm, int cc, int mrs, int tb, int vt, int other);

// The console output of a run from its summary on: the listing, the prompt
// and the progress lines before "\nEOF\n" are dropped.
std::string FromSummary(const std::string& output);

std::string SourcePath(const std::string& relative);

#endif  // RECXLATE_TESTS_SUPPORT_TEST_SUPPORT_H_
