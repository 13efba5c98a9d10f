// The lines a finished run ends with on standard error: what each split file
// now holds and how many warnings the run gave. The console summary counts
// what the scan found; this one tells what the folder holds afterwards.
#ifndef RECXLATE_RUN_RUN_SUMMARY_H_
#define RECXLATE_RUN_RUN_SUMMARY_H_

#include <string>
#include <vector>

// The summary's lines, without the program's name: one per split file in
// the order of the console summary, then the count of warnings.
std::vector<std::string> RunSummaryLines();

// Warns when the scan found no recipe, since every split file has then been
// emptied, and writes the summary's lines on standard error.
void TellRunSummary();

#endif  // RECXLATE_RUN_RUN_SUMMARY_H_
