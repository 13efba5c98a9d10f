// The steps of a run, in the order main calls them.
#ifndef RECXLATE_RUN_DRIVER_H_
#define RECXLATE_RUN_DRIVER_H_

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
// Reads the input to its end, handing every recipe to its splitter.
void ScanInput();
void PrintSummary();
// Runs the conversions of the keyword, with their console messages.
void RunConversions();
// Closes the input and the seven split files (exit 4 when one was not saved).
void CloseAllFiles();

#endif  // RECXLATE_RUN_DRIVER_H_
