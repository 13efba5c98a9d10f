// Every stop of a run prints its message on standard output as it always
// has, and one more line on standard error naming the file and the reason:
// the system's words, and a hint where the folder holds the name the user
// most likely meant.
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/error_run.h"
#include "support/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using Prepare = std::function<void(const SteadyFolder&)>;

// One complete recipe, so a scan of it counts one Larderly recipe, as the summary expected of the
// TEMPBOOK folder row shows. The line ends here are bare newlines; the test passes the text
// through Dos() when it writes IN.TXT.
const std::string kLarderlyRecipe =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\nTitle: Tea\nKeywords: Drinks\n\n"
    "1 cup water\n-End Recipe Export-\n";
const std::string kTabuletRecipe = "%%%%%%%%%%%%\nRice\n--- \n";

// Where the run stops, which fixes what standard output holds before the
// message: nothing (the lists are loaded first), the listing and the
// prompt, or the whole scan up to its summary.
enum class StopsAt { kLoadingTheLists, kThePrompt, kTheConversions };

// One row of the table in Stops(): how to spoil the folder, what to type and pass, and what the
// run must then print and return. Rows are filled in by position, so the order of the fields is
// the order of the values in each row. A new field belongs at the end with a default, as summary
// has, or each row must change.
struct Stop {
  const char* what;
  // Runs after the reference lists and IN.TXT are in place, so it may delete, replace or lock them
  // as well as add entries.
  Prepare prepare;
  // The whole of standard input, newline included: "\n" is an empty name, while "" is an end of
  // input before any name.
  std::string typed;
  Lines args;
  int exit_code;
  // Selects which of the three comparisons of standard output the test makes.
  StopsAt at;
  std::string message;
  std::string reason;     // the line on standard error, after "recxlate: "
  bool needs_permissions;  // a case that root, whom no permission stops, cannot show
  std::string summary = {};  // kTheConversions: the console summary before the message
};

Prepare Nothing() { return [](const SteadyFolder&) {}; }
// The result of mkdir is not looked at, and mkdir fails where the name is taken. To put a folder
// in place of a list, remove the list first, as Both(Missing(...), Folder(...)) does. The closure
// keeps only the pointer to the name, so pass a string literal or something else that outlives the
// row.
Prepare Folder(const char* name) {
  return [=](const SteadyFolder& f) { ::mkdir(f.File(name).c_str(), 0755); };
}
// Nothing ever reads from the pipe. A plain blocking open for writing would wait for a reader, so
// a run that opened LARDERLY without looking at its type first could hang here instead of failing.
Prepare Pipe(const char* name) {
  return [=](const SteadyFolder& f) { ::mkfifo(f.File(name).c_str(), 0644); };
}
// The target is stored as written, and a relative one is resolved from the folder that holds the
// link: BOOK with the target OTHER leads to the OTHER beside it.
Prepare Link(const char* name, const char* target) {
  return [=](const SteadyFolder& f) { ::symlink(target, f.File(name).c_str()); };
}
// The closure holds its own copy of the bytes, so a temporary such as the result of Lines301() may
// be passed.
Prepare File(const char* name, std::string bytes) {
  return [=](const SteadyFolder& f) { WriteFile(f.File(name), bytes); };
}
// Runs the two steps strictly in the order given, which matters where the second needs the first,
// as when a folder takes the name of a list just removed.
Prepare Both(Prepare first, Prepare second) {
  return [=](const SteadyFolder& f) {
    first(f);
    second(f);
  };
}
Prepare Missing(const char* name) {
  return [=](const SteadyFolder& f) { ::unlink(f.File(name).c_str()); };
}
// Mode 0 does not stop root from reading, so a row that uses this must set needs_permissions.
Prepare Unreadable(const char* name) {
  return [=](const SteadyFolder& f) { ::chmod(f.File(name).c_str(), 0); };
}
// Makes the file before taking its write permission away, since chmod needs a file to act on. Its
// row leaves needs_permissions false: root could open a 0444 file for writing, yet the stop is
// expected for root too, so it has to come from the file's mode and not from a failed open.
Prepare ReadOnly(const char* name) {
  return [=](const SteadyFolder& f) {
    WriteFile(f.File(name), "");
    ::chmod(f.File(name).c_str(), 0444);
  };
}

std::string Lines301() {
  std::string list;
  for (int i = 0; i < 301; ++i) list += "cup\r\n";
  return list;
}


// The length rows sit at or past a limit: 39 characters is one more than the 38 an ingredient line
// may have, and a measure line of 100 is reported only as "79 or more". The hint rows all mean
// IN.TXT, which each folder holds; the row with a folder SUB and the typed name "sub" shows that a
// folder earns no hint. A name that begins or ends with a blank is expected in quotes, with a tab
// written as \x09.
std::vector<Stop> Stops() {
  // Standard output has this one message for a missing name, a folder, an empty name and an
  // unreadable file alike; only the reason on standard error tells them apart.
  const char* kNoSuchFile = "No such file!\n";
  return {
      // The input file.
      {"a folder typed as the input", Folder("sub"), "sub\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "sub: is a directory", false},
      {"the name in other capitals", Nothing(), "in.txt\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "in.txt: no such file (did you mean IN.TXT?)", false},
      {"a blank after the name", Nothing(), "IN.TXT \n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "\"IN.TXT \": no such file (the name ends with a blank; did you mean IN.TXT?)",
       false},
      {"a blank before the name", Nothing(), " IN.TXT\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile,
       "\" IN.TXT\": no such file (the name begins with a blank; did you mean IN.TXT?)", false},
      {"a blank inside the name", Nothing(), "IN .TXT\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "IN .TXT: no such file (the name holds a blank; did you mean IN.TXT?)",
       false},
      {"blanks and capitals", Nothing(), "\tin.txt \n", {}, 1, StopsAt::kThePrompt, kNoSuchFile,
       "\"\\x09in.txt \": no such file (the name begins with a blank; the name ends with a "
       "blank; did you mean IN.TXT?)",
       false},
      {"a name the folder lacks", Nothing(), "ABSENT.TXT\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "ABSENT.TXT: no such file", false},
      {"a folder is no file meant", Folder("SUB"), "sub\n", {}, 1, StopsAt::kThePrompt,
       kNoSuchFile, "sub: no such file", false},
      {"a name in a folder that is not there", Nothing(), "nowhere/IN.TXT\n", {}, 1,
       StopsAt::kThePrompt, kNoSuchFile, "nowhere/IN.TXT: no such file", false},
      {"an empty name", Nothing(), "\n", {}, 1, StopsAt::kThePrompt, kNoSuchFile,
       "no file name was typed", false},
      {"standard input at its end", Nothing(), "", {}, 1, StopsAt::kThePrompt, kNoSuchFile,
       "standard input ended before a file name came", false},
      {"an input that cannot be read", Unreadable("IN.TXT"), "IN.TXT\n", {}, 1,
       StopsAt::kThePrompt, kNoSuchFile, "IN.TXT: permission denied", true},
      {"a split file as the input", File("OTHER", "---Begin\n---End\n"), "OTHER\n", {}, 1,
       StopsAt::kThePrompt, "Input file is the split file OTHER; rename it first!\n",
       "OTHER: is the split file OTHER, which the run empties before it reads", false},
      {"a link to a split file as the input",
       Both(File("OTHER", "---Begin\n---End\n"), Link("BOOK", "OTHER")), "BOOK\n", {}, 1,
       StopsAt::kThePrompt, "Input file is the split file OTHER; rename it first!\n",
       "BOOK: is the split file OTHER, which the run empties before it reads", false},
      {"the work file as the input of MM", File("TEMPBOOK", kLarderlyRecipe), "TEMPBOOK\n",
       {"MM"}, 1, StopsAt::kThePrompt, "Input file is the work file TEMPBOOK; rename it first!\n",
       "TEMPBOOK: is the work file TEMPBOOK, which MM overwrites and deletes", false},
      {"the work file as the input of CC", File("TEMPBOOK", kLarderlyRecipe), "TEMPBOOK\n",
       {"CC"}, 1, StopsAt::kThePrompt, "Input file is the work file TEMPBOOK; rename it first!\n",
       "TEMPBOOK: is the work file TEMPBOOK, which CC overwrites and deletes", false},
      // The reference lists.
      {"no measure list", Missing("MEASLIST.TXT"), "IN.TXT\n", {}, 2, StopsAt::kLoadingTheLists,
       "Unable to open Measures File!\n", "MEASLIST.TXT: no such file", false},
      {"a folder for the ingredient list", Both(Missing("INGRLIST.TXT"), Folder("INGRLIST.TXT")),
       "IN.TXT\n", {}, 2, StopsAt::kLoadingTheLists, "Unable to open Ingredients File!\n",
       "INGRLIST.TXT: is a directory", false},
      {"an unreadable measure list", Unreadable("MEASLIST.TXT"), "IN.TXT\n", {}, 2,
       StopsAt::kLoadingTheLists, "Unable to open Measures File!\n",
       "MEASLIST.TXT: permission denied", true},
      {"a measure list of 301 lines", File("MEASLIST.TXT", Lines301()), "IN.TXT\n", {}, 2,
       StopsAt::kLoadingTheLists, "Measures File has more than 300 lines!\n",
       "MEASLIST.TXT: line 301 is past the 300 a list may hold", false},
      {"an ingredient line of 39 characters",
       File("INGRLIST.TXT", "water\r\n" + std::string(39, 'i') + "\r\n"), "IN.TXT\n", {}, 2,
       StopsAt::kLoadingTheLists, "Ingredients File line 2 is longer than 38 characters!\n",
       "INGRLIST.TXT: line 2 has 39 characters", false},
      {"a measure line longer than a read", File("MEASLIST.TXT", std::string(100, 'm') + "\r\n"),
       "IN.TXT\n", {}, 2, StopsAt::kLoadingTheLists,
       "Measures File line 1 is longer than 39 characters!\n",
       "MEASLIST.TXT: line 1 has 79 or more characters", false},
      // The split files.
      {"a folder named VITTLES", Folder("VITTLES"), "IN.TXT\n", {}, 2, StopsAt::kThePrompt,
       "Unable to open VITTLES file!\n", "VITTLES: is a directory", false},
      {"a named pipe named LARDERLY", Pipe("LARDERLY"), "IN.TXT\n", {}, 2, StopsAt::kThePrompt,
       "Unable to open files!\n", "LARDERLY: is a named pipe, not a regular file", false},
      {"a read-only MEALMAST", ReadOnly("MEALMAST"), "IN.TXT\n", {}, 2, StopsAt::kThePrompt,
       "Unable to open files!\n",
       "MEALMAST: is read-only, and a read-only file is never emptied", false},
      {"a link named TABULET", Link("TABULET", "/dev/full"), "IN.TXT\n", {}, 2,
       StopsAt::kThePrompt, "Unable to open files!\n",
       "TABULET: is a symbolic link, and no file is written through one", false},
      // The work file.
      {"a folder named TEMPBOOK", Folder("TEMPBOOK"), "IN.TXT\n", {"MM"}, 3,
       StopsAt::kTheConversions, "Unable to open translate files!\n", "TEMPBOOK: is a directory",
       false, SummaryText(0, 1, 0, 0, 0, 0, 0, 0)},
  };
}

// Each row gets a folder of its own, so nothing one stop leaves behind reaches the next. The
// checks are EXPECTs and the row's name is in the trace, so one failing row does not keep the
// others from running.
TEST(StopReason, EveryStopNamesItsFileAndReasonOnStandardErrorAndKeepsItsMessage) {
  for (const Stop& stop : Stops()) {
    SCOPED_TRACE(stop.what);
    // Passes over this row alone; GTEST_SKIP would return from the test and drop the rows after
    // it.
    if (stop.needs_permissions && ::geteuid() == 0) continue;  // root reads and writes anything
    SteadyFolder folder;
    // The lists and IN.TXT must be written before prepare runs: written later, they would undo a
    // Missing or overwrite a spoiled list.
    WriteReferenceLists(folder.path(), {"cups", "cup"}, {"water"});
    WriteFile(folder.File("IN.TXT"), Dos(kLarderlyRecipe));
    stop.prepare(folder);
    // Comes after the last change to the folder and before the run, so that the expected listing
    // shows the folder as the program finds it, without any file the run makes.
    folder.Settle();
    const std::string listing = folder.Listing();
    ErrorRun run = RunKeepingErrors(folder.path(), stop.args, stop.typed);

    EXPECT_EQ(run.exit_code, stop.exit_code);
    switch (stop.at) {
      case StopsAt::kLoadingTheLists:
        EXPECT_EQ(run.output, stop.message);
        break;
      case StopsAt::kThePrompt:
        // An exact match from the first byte to the last, so any text after the message fails as
        // well.
        EXPECT_EQ(run.output, listing + "Input File Name: " + stop.message);
        break;
      case StopsAt::kTheConversions:
        // The start and the end are checked apart, because the scan prints its progress between
        // the prompt and the summary and this test does not fix that text.
        EXPECT_TRUE(run.output.starts_with(listing + "Input File Name: ")) << run.output;
        EXPECT_EQ(FromSummary(run.output), stop.summary + stop.message);
        break;
    }
    // A stop after the split files were made also lists those it leaves
    // incomplete; the hardening tests check that list.
    Lines errors = ErrorLines(run.errors);
    // Only lines with this prefix are dropped, so any other unexpected line still fails the
    // comparison below.
    std::erase_if(errors, [](const std::string& line) {
      return line.starts_with("recxlate: incomplete split files: ");
    });
    // Comparing whole lists demands exactly one line. For the folder typed as the input it is
    // "recxlate: sub: is a directory".
    EXPECT_EQ(errors, Lines{"recxlate: " + stop.reason});
  }
}

}  // namespace
