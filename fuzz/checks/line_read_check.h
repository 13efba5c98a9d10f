// The line read and the write of DOS text files, held to dos_text.h: every
// read delivers the next piece of the decoded text and nothing else, the read
// that meets the end leaves the line untouched, and writing the pieces back
// puts the encoded text on disk byte for byte.
#ifndef RECXLATE_FUZZ_CHECKS_LINE_READ_CHECK_H_
#define RECXLATE_FUZZ_CHECKS_LINE_READ_CHECK_H_

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "dos_text.h"
#include "scratch.h"
#include "platform/dos_file.h"
#include "platform/line.h"

namespace hardening {

// The reader fills its buffer in blocks of this size; padding moves the
// fuzzed bytes onto a block boundary, where a carriage return is held back.
inline constexpr size_t kReaderBlock = 1 << 18;

// Input: one byte choosing the read limit (79, or 1 to 128 when its high bit
// is set), one byte choosing padding before the data (values from 0xF8 put
// the data 1 to 8 bytes before the first block boundary), then the file's
// bytes. Returns what went wrong, or an empty text.
inline std::string CheckLineRead(std::string_view fuzz) {
  if (fuzz.size() < 2) return {};
  unsigned char limit_byte = static_cast<unsigned char>(fuzz[0]);
  unsigned char pad_byte = static_cast<unsigned char>(fuzz[1]);
  size_t limit = (limit_byte & 0x80) ? 1 + (limit_byte & 0x7F) : Line::kReadLimit;
  std::string raw;
  if (pad_byte >= 0xF8) raw.assign(kReaderBlock - (pad_byte - 0xF7), 'p');
  raw.append(fuzz.substr(2));

  const std::string in_path = ScratchFile("LINES.IN");
  WriteBytes(in_path, raw);
  std::unique_ptr<DosFile> in = DosFile::OpenForReading(in_path);
  if (!in) return "the file could not be opened for reading";

  const std::string text = DosDecode(raw);
  PieceReader pieces(text, limit < Line::kCapacity ? limit : Line::kCapacity);
  std::string expected;
  Line line;
  size_t piece_number = 0;
  constexpr size_t kUntouched = 0x5A5A;
  while (pieces.Next(expected)) {
    ++piece_number;
    if (in->AtEnd()) return "AtEnd before the end, at piece " + std::to_string(piece_number);
    line.length = kUntouched;
    if (!in->ReadLine(line, limit)) return "read " + std::to_string(piece_number) + " failed";
    if (line.view() != expected) return "piece " + std::to_string(piece_number) + " differs";
  }
  std::memset(line.text, 0xA5, sizeof line.text);
  line.length = kUntouched;
  for (int again = 0; again < 2; ++again) {
    if (in->ReadLine(line, limit)) return "a read past the end delivered a line";
    if (!in->AtEnd()) return "AtEnd is false after the end";
  }
  if (line.length != kUntouched) return "the read at the end changed the line's length";
  for (unsigned char c : line.text) {
    if (c != 0xA5) return "the read at the end changed the line's text";
  }
  in.reset();

  const std::string out_path = ScratchFile("LINES.OUT");
  std::unique_ptr<DosFile> out = DosFile::OpenForWriting(out_path);
  if (!out) return "the file could not be created";
  PieceReader again(text, limit < Line::kCapacity ? limit : Line::kCapacity);
  while (again.Next(expected)) out->Write(expected);
  if (!out->Close()) return "the close after writing reported a failure";
  if (ReadBytes(out_path) != DosEncode(text)) return "the written file differs";
  return {};
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_LINE_READ_CHECK_H_
