// What the run says on standard error when the typed name opens no input
// file: the reason, and a hint when the folder holds a name that differs
// from the typed one only in capitals or blanks.
#ifndef RECXLATE_RUN_INPUT_NAME_H_
#define RECXLATE_RUN_INPUT_NAME_H_

#include <string>

// The line for a failed open of `name` ("cookbook.txt: no such file (did you
// mean COOKBOOK.TXT?)"); `typed` is false when standard input ended before a
// name came. Reads the reason of the open from LastOpenFailure.
std::string NoInputFileReason(const std::string& name, bool typed);

#endif  // RECXLATE_RUN_INPUT_NAME_H_
