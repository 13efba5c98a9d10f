/*
 * Turns the arguments into one of three outcomes: a printed answer with exit status 0, a refusal
 * with the usage line, or a run that goes on with at most one keyword flag set. Options are
 * settled first, over all arguments; only then are the warnings told and a single argument passed
 * to RecognizeKeyword. The warning and the flag are decided separately, here by SelectedKeyword
 * and in the driver by its own two-character comparison, so both keyword tables must stay in step.
 */
#include "run/command_line.h"

#include <cstdlib>
#include <string_view>

#include "platform/console.h"
#include "platform/diagnostics.h"
#include "platform/fatal.h"
#include "platform/message_text.h"
#include "run/driver.h"

namespace {

constexpr std::string_view kKeywords[] = {"LD", "MM", "CC", "VT", "TB"};
// The keywords are spelled out again here, in kUsageLine and in kHelp, so a change to kKeywords
// has to be made in those texts too.
constexpr std::string_view kNotAKeyword = " is not a keyword (LD, MM, CC, VT, TB)";
constexpr std::string_view kUsageLine =
    "usage: recxlate [--help | --version | LD | MM | CC | VT | TB]";

// Help that was asked for is the answer to the command, so it goes to
// standard output like any program's --help, and can be paged or saved; a
// run that does its job never prints it.
constexpr std::string_view kHelp =
    "Usage: recxlate [LD | MM | CC | VT | TB]\n"
    "       recxlate --help | -h | --version\n"
    "\n"
    "Splits a file of recipes exported by several recipe programs into one split\n"
    "file per format and, with a keyword, converts them into one format. Run it\n"
    "in the folder that holds the recipe file and the two reference lists\n"
    "MEASLIST.TXT and INGRLIST.TXT. It lists the folder, asks for the file name\n"
    "at \"Input File Name: \" (the name may be piped in), copies every recipe into\n"
    "the split file of its format and counts them.\n"
    "\n"
    "Keywords, in capitals; the first two characters of the one argument count:\n"
    "  (none)  split and count only\n"
    "  LD      then convert the other formats into Larderly, added to LARDERLY\n"
    "  MM      then convert the other formats into Meal-Master, added to MEALMAST\n"
    "  CC      then convert the Larderly recipes into CompuChef, added to COMPCHEF\n"
    "  VT, TB  print a closing message only\n"
    "\n"
    "Every run empties and rewrites the split files LARDERLY, MEALMAST, MRS-MAST,\n"
    "COMPCHEF, TABULET, VITTLES and OTHER in the current folder; MM and CC also\n"
    "use the work file TEMPBOOK there, and remove it. The recipe file is only read.\n"
    "\n"
    "Exit status: 0 done; 1 no input file, or the folder cannot be read; 2 a\n"
    "reference list or a split file cannot be used; 3 a conversion cannot open\n"
    "its files; 4 a file could not be written whole; 5 another run is using the\n"
    "folder; 64 an unknown option; 128 + N stopped by signal N (Ctrl-C: 130).\n"
    "Warnings, the reason of a stop and a summary of the run go to standard error.\n"
    "\n"
    "More in the manual page (man recxlate) and in README.md of the sources.\n";

// The keyword that the first two characters of `argument` select; empty
// when they select none.
std::string_view SelectedKeyword(std::string_view argument) {
  for (std::string_view keyword : kKeywords) {
    // "MMX" selects MM, while "M" and an empty argument select nothing. No two keywords are equal,
    // so their order does not matter.
    if (argument.starts_with(keyword)) return keyword;
  }
  return {};
}

// Changes only the letters a to z, whatever the locale; other bytes pass through as they are.
std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return capitals;
}

// Since std::exit does not return, the option loop needs no break after an answer.
[[noreturn]] void Answer(std::string_view text) {
  ConsoleWrite(text);
  ConsoleFlush();
  std::exit(0);
}

}  // namespace

std::vector<std::string> ArgumentWarnings(int argc, const char* const* argv) {
  std::vector<std::string> warnings;
  // Without an argument argv[1] is no string to read, so this test has to come before the view is
  // made.
  if (argc < 2) return warnings;
  const std::string_view first = argv[1];
  // With more than one argument none of them is read, the first included.
  if (argc > 2) {
    std::string text = Quoted(argv[2]);
    // The count leaves out the program's name, the first argument and the one just quoted: with
    // argc 5 the text says "and 2 more arguments are ignored".
    text += argc == 3 ? " is ignored"
                      : " and " + std::to_string(argc - 3) +
                            (argc == 4 ? " more argument" : " more arguments") + " are ignored";
    text += ", and so is " + Quoted(first) +
            ": a keyword is taken only as the one argument; splitting only";
    warnings.push_back(text);
    return warnings;
  }
  const std::string_view selected = SelectedKeyword(first);
  // "LD" passes without a warning; "LDX" also selects LD but is not equal to it, so it goes on to
  // "read as LD".
  if (!selected.empty() && selected == first) return warnings;
  std::string text = Quoted(first) + std::string(kNotAKeyword);
  if (!selected.empty()) {
    text += "; read as " + std::string(selected);
  } else {
    text += "; splitting only";
    // Only a hint: "mm" is told about MM, yet the driver compares capitals and sets no flag. The
    // view returned points into kKeywords and not into the temporary capitals, so it is still
    // valid on the next line.
    std::string_view meant = SelectedKeyword(InCapitals(first.substr(0, 2)));
    if (!meant.empty()) text += "; keywords are written in capitals: " + std::string(meant);
  }
  warnings.push_back(text);
  return warnings;
}

void ReadCommandLine(int argc, const char* const* argv) {
  // An option decides the run wherever it stands, the first one first.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A lone "-" counts as an option too and is refused below.
    if (!argument.starts_with('-')) continue;
    if (argument == "--help" || argument == "-h") Answer(kHelp);
    if (argument == "--version") Answer("recxlate " RECXLATE_VERSION "\n");
    // The first argument with a dash decides, so "-x --help" is refused and prints no help.
    Fatal({}, kExitUsage, Quoted(argument) + " is not an option; " + std::string(kUsageLine));
  }
  for (const std::string& warning : ArgumentWarnings(argc, argv)) Warn(warning);
  // With two or more arguments no flag is set, which keeps the promise of "splitting only" in the
  // warning.
  if (argc == 2) RecognizeKeyword(argv[1]);
}
