// What the run tells the user beyond its console text: warnings and the
// reasons of stops, one line each on standard error, so that standard output
// carries only the console dialogue that scripts read.
#ifndef RECXLATE_PLATFORM_DIAGNOSTICS_H_
#define RECXLATE_PLATFORM_DIAGNOSTICS_H_

#include <cstdint>
#include <string_view>

// The program's name as it opens every line on standard error.
inline constexpr std::string_view kProgramName = "recxlate";

// Writes "recxlate: TEXT" and a line end on standard error and counts it as
// one warning of the run.
void Warn(std::string_view text);

// The same line, not counted: the reason of a stop, a summary line.
void Tell(std::string_view text);

// The warnings given so far in this run.
int64_t WarningCount();

#endif  // RECXLATE_PLATFORM_DIAGNOSTICS_H_
