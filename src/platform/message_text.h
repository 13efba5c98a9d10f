// Pieces of the lines the run writes on standard error: the system's reason
// for a failed file operation, and names and arguments shown so that every
// byte of them can be seen.
#ifndef RECXLATE_PLATFORM_MESSAGE_TEXT_H_
#define RECXLATE_PLATFORM_MESSAGE_TEXT_H_

#include <string>
#include <string_view>

#include <sys/types.h>

// The system's text for `error` with a small first letter, as it stands in
// the middle of a message line: "permission denied", "is a directory". A
// missing name gives "no such file": only files are ever opened by name.
std::string SystemReason(int error);

// Why a name that opened is no file to read: "is a directory", or what else
// it is ("is a character device, not a regular file").
std::string KindReason(mode_t mode);

// `text` in double quotes, with every byte that is not part of a printable
// character (ASCII, or UTF-8 beyond the control characters) written as \xHH
// and a backslash before a quote or a backslash; cut after 200 bytes with
// "...", so that one line stays one line and shows what it holds.
std::string Quoted(std::string_view text);

// A file name as a message shows it: bare when it is plain, else Quoted, so
// an empty name, a blank at either end or a control byte shows.
std::string ShownName(std::string_view name);

#endif  // RECXLATE_PLATFORM_MESSAGE_TEXT_H_
