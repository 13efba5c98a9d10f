// The command line: the options a user tries on any program (--help, -h,
// --version), the refusal of any other option, and a warning for every
// argument that is not exactly one keyword. The keyword itself is still
// chosen as always: by the first two characters of a single argument.
#ifndef RECXLATE_RUN_COMMAND_LINE_H_
#define RECXLATE_RUN_COMMAND_LINE_H_

#include <string>
#include <vector>

// Reads the arguments before anything else is done: prints the usage or the
// version and ends with exit code 0, or refuses an unknown option with a
// usage line on standard error and exit code 64; otherwise warns about each
// argument that is not a keyword and recognises the keyword.
void ReadCommandLine(int argc, const char* const* argv);

// The warnings the arguments give, one text each (without the program's
// name); none for no argument or for exactly one keyword.
std::vector<std::string> ArgumentWarnings(int argc, const char* const* argv);

#endif  // RECXLATE_RUN_COMMAND_LINE_H_
