// The steps of a run, in the order main calls them.
#ifndef RECXLATE_RUN_DRIVER_H_
#define RECXLATE_RUN_DRIVER_H_

#include <cstdint>
#include <string>

#include "split/recipe_formats.h"

// Target keyword flags, set from the command line.
extern int iFlagLD;
extern int iFlagMM;
extern int iFlagCC;
extern int iFlagVT;
extern int iFlagTB;

// Sets the flag of the keyword that the argument's first two characters name.
void RecognizeKeyword(const char* argument);
// Prompts for the input file name and opens the file (exit 1 when it cannot,
// or when it is one of the files the run would empty).
void OpenInputFile();
// The name typed for the input file that opened; empty before.
const std::string& InputFileName();
// Reads the input to its end, handing every recipe to its splitter.
void ScanInput();
void PrintSummary();
// Runs the conversions of the keyword, with their console messages.
void RunConversions();
// The recipes that the conversions of the keyword took from other split
// files into the split file of `target`: 0 unless it is the keyword's target.
int64_t RecipesConvertedInto(RecipeFormatId target);
// Closes the input and the seven split files (exit 4 when one was not saved).
void CloseAllFiles();

#endif  // RECXLATE_RUN_DRIVER_H_
