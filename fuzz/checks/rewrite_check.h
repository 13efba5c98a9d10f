// The ingredient line rewriters on any whole line, with the bundled
// reference lists and a few entries of the fuzzer's own. A rewrite may change
// nothing but the line and gives what the rewrite model (rewrite_model.h)
// gives; the Meal-Master continuation lines of the new line keep all its text
// and fit 40 columns wherever a blank lets them.
#ifndef RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_
#define RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dos_text.h"
#include "rewrite_model.h"
#include "platform/line.h"
#include "lists/reference_lists.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace hardening {

// The entries of both tables, in order. The tables are filled through
// ClearReferenceLists and the Add functions only, so that whatever the
// rewriters search by (the tables, or an index kept in step with them)
// holds exactly these entries.
struct ReferenceTables {
  std::vector<std::string> measures;
  std::vector<std::string> ingredients;

  static ReferenceTables Loaded() {
    ReferenceTables tables;
    for (int i = 0; i < iNumMeasures; ++i) tables.measures.emplace_back(MeasureEntry(i));
    for (int i = 0; i < iNumIngredients; ++i) {
      tables.ingredients.emplace_back(IngredientEntry(i));
    }
    return tables;
  }
  void Install() const {
    ClearReferenceLists();
    for (const std::string& entry : measures) AddMeasureEntry(entry);
    for (const std::string& entry : ingredients) AddIngredientEntry(entry);
  }
  bool operator==(const ReferenceTables&) const = default;
};

// The bundled lists, loaded once the way a run loads them.
inline const ReferenceTables& BundledTables() {
  static const ReferenceTables tables = [] {
    ClearReferenceLists();
    const std::string data = std::string(RECXLATE_SOURCE_DIR) + "/data/";
    if (std::filesystem::exists(data + "MEASLIST.TXT") &&
        std::filesystem::exists(data + "INGRLIST.TXT")) {
      const std::filesystem::path previous = std::filesystem::current_path();
      std::filesystem::current_path(data);
      LoadReferenceLists();
      std::filesystem::current_path(previous);
    }
    return ReferenceTables::Loaded();
  }();
  return tables;
}

// One entry of the fuzzer's own: two bytes choose the table (lowest bit of
// the first) and the index, the rest is the text. An index past the end
// appends.
inline void PlaceEntry(ReferenceTables& tables, std::string_view record) {
  if (record.size() < 2) return;
  unsigned char hi = static_cast<unsigned char>(record[0]);
  unsigned char lo = static_cast<unsigned char>(record[1]);
  bool ingredient = hi & 1;
  size_t index = (((hi >> 1) << 8) | lo) % kMaxReferenceEntries;
  std::string text(record.substr(2, ingredient ? kMaxEntryLength - 1 : kMaxEntryLength));
  if (ingredient) text += '\n';
  std::vector<std::string>& table = ingredient ? tables.ingredients : tables.measures;
  if (index < table.size()) {
    table[index] = text;
  } else if (table.size() < kMaxReferenceEntries) {
    table.push_back(text);
  }
}

// The spelling of white space that the rewriters' number reading and a
// text-to-integer conversion may read differently: no comparison there.
inline bool StartsWithOtherWhiteSpace(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  return i != std::string_view::npos && (line[i] == '\v' || line[i] == '\f' || line[i] == '\r');
}

// The continuation lines of `line`: the same text once the blanks and the
// marks are left out, each line but the first opened by the mark and a word,
// each within 40 columns unless no blank after its text's first word lets it
// break there, and the line end of the line at the end.
inline std::string CheckContinuation(std::string_view line) {
  std::string out;
  AppendMealMasterIngredientLines(line, &out);
  const std::string mark = std::string(11, ' ') + "-";
  std::string text_in, text_out;
  for (char c : line) {
    if (c != ' ' && c != '\n') text_in += c;
  }
  bool line_end = line.ends_with('\n');
  if (line_end != out.ends_with('\n')) return "the continuation lines end otherwise than the line";
  std::string_view rest = out;
  if (line_end) rest.remove_suffix(1);
  bool first = true;
  while (true) {
    size_t end = rest.find('\n');
    std::string_view piece = rest.substr(0, end);
    if (!first) {
      if (!piece.starts_with(mark) || piece.size() == mark.size() || piece[mark.size()] == ' ') {
        return "the continuation line \"" + Escaped(piece) + "\" is not mark and word";
      }
      piece.remove_prefix(mark.size());
    }
    if ((first ? piece.size() : piece.size() + mark.size()) > 40) {
      // Only a word that no blank breaks may run past column 40.
      size_t from = first ? std::min<size_t>(11, piece.size()) : 0;
      size_t word = piece.find_first_not_of(' ', from);
      size_t blank = word == std::string_view::npos ? word : piece.find(' ', word);
      if (blank != std::string_view::npos && blank <= (first ? 40u : 28u)) {
        return "the line \"" + Escaped(piece) + "\" runs past column 40";
      }
    }
    for (char c : piece) {
      if (c != ' ') text_out += c;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    first = false;
  }
  if (text_in != text_out) return "the continuation lines lost or changed text of the line";
  return {};
}

// Input: one flag byte (bit 0 sets iVittlesPass), the line (up to and
// including the first line feed, of any length), then entries of the
// fuzzer's own, each ended by a line feed.
inline std::string CheckRewrite(std::string_view fuzz, void (*rewrite)(std::string*),
                                std::string (*model)(std::string_view, bool)) {
  if (fuzz.empty()) return {};
  const int vittles_pass = fuzz[0] & 1;
  std::string_view rest = fuzz.substr(1);
  std::string_view text = rest;
  if (size_t newline = text.find('\n'); newline != std::string_view::npos) {
    text = text.substr(0, newline + 1);
  }
  rest.remove_prefix(text.size());

  ReferenceTables tables = BundledTables();
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    PlaceEntry(tables, rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  tables.Install();
  iVittlesPass = vittles_pass;

  std::string line(text);
  rewrite(&line);

  if (iVittlesPass != vittles_pass) return "iVittlesPass was changed";
  if (!(ReferenceTables::Loaded() == tables)) return "a reference table was changed";
  if (std::string fault = CheckContinuation(line); !fault.empty()) return fault;
  if (StartsWithOtherWhiteSpace(text)) return {};
  std::string expected = model(text, vittles_pass);
  if (line != expected) {
    return "the line \"" + Escaped(text) + "\" became \"" + Escaped(line) + "\", not \"" +
           Escaped(expected) + "\"";
  }
  return {};
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_
