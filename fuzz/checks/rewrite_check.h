// The ingredient line rewriters on any line a read can deliver, with the
// bundled reference lists and a few entries of the fuzzer's own. A rewrite
// may change nothing but the line, never returns more than 80 characters,
// and a line without a leading quantity comes back unchanged unless an
// ingredient entry stands at position 31 or later, when it becomes the
// one-each head followed by the line from that entry on.
#ifndef RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_
#define RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "checks/dos_text.h"
#include "checks/scratch.h"
#include "platform/line.h"
#include "run/reference_lists.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace hardening {

struct ReferenceTables {
  ReferenceEntry measures[kMaxReferenceEntries];
  int num_measures;
  ReferenceEntry ingredients[kMaxReferenceEntries];
  int num_ingredients;

  void Save() {
    std::memcpy(measures, aMeasures, sizeof measures);
    std::memcpy(ingredients, aIngredients, sizeof ingredients);
    num_measures = iNumMeasures;
    num_ingredients = iNumIngredients;
  }
  void Restore() const {
    std::memcpy(aMeasures, measures, sizeof measures);
    std::memcpy(aIngredients, ingredients, sizeof ingredients);
    iNumMeasures = num_measures;
    iNumIngredients = num_ingredients;
  }
  bool SameAsLoaded() const {
    return num_measures == iNumMeasures && num_ingredients == iNumIngredients &&
           std::memcmp(measures, aMeasures, sizeof measures) == 0 &&
           std::memcmp(ingredients, aIngredients, sizeof ingredients) == 0;
  }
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
    ReferenceTables loaded;
    loaded.Save();
    return loaded;
  }();
  return tables;
}

// One entry of the fuzzer's own: two bytes choose the table (lowest bit of
// the first) and the index, the rest is the text. An index past the end
// appends.
inline void PlaceEntry(std::string_view record) {
  if (record.size() < 2) return;
  unsigned char hi = static_cast<unsigned char>(record[0]);
  unsigned char lo = static_cast<unsigned char>(record[1]);
  bool ingredient = hi & 1;
  int index = (((hi >> 1) << 8) | lo) % kMaxReferenceEntries;
  std::string text(record.substr(2, ingredient ? kMaxEntryLength - 1 : kMaxEntryLength));
  if (ingredient) text += '\n';
  ReferenceEntry* table = ingredient ? aIngredients : aMeasures;
  int& count = ingredient ? iNumIngredients : iNumMeasures;
  if (index >= count) {
    if (count == kMaxReferenceEntries) return;
    index = count++;
  }
  std::memcpy(table[index].text, text.data(), text.size());
  table[index].text[text.size()] = '\0';
  table[index].length = static_cast<uint8_t>(text.size());
}

// True when the line holds no number greater than 0 at its start, however
// white space and signs are read: such a line can only take the path
// without quantity.
inline bool HasNoLeadingQuantity(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    if (line[i] != '0') return false;
  }
  return true;
}

// The rewrite of a line without quantity: the first ingredient entry, in
// table order, whose first occurrence starts at position 31 or later. An
// entry of a line end alone names nothing and is passed over, or it would
// match, and empty, every long line.
inline std::string ExpectedWithoutQuantity(std::string_view line, std::string_view one_each) {
  for (int i = 0; i < iNumIngredients; ++i) {
    if (IngredientEntry(i) == "\n") continue;
    size_t at = line.find(IngredientEntry(i));
    if (at != std::string_view::npos && at >= 31) {
      return std::string(one_each) + std::string(line.substr(at));
    }
  }
  return std::string(line);
}

// Input: one flag byte (bit 0 sets iVittlesPass), the line (up to and
// including the first line feed, at most 79 bytes, as a read delivers it),
// then entries of the fuzzer's own, each ended by a line feed.
inline std::string CheckRewrite(std::string_view fuzz, void (*rewrite)(Line*),
                                std::string_view one_each) {
  if (fuzz.empty()) return {};
  const int vittles_pass = fuzz[0] & 1;
  std::string_view rest = fuzz.substr(1);
  std::string_view text = rest.substr(0, Line::kReadLimit);
  if (size_t newline = text.find('\n'); newline != std::string_view::npos) {
    text = text.substr(0, newline + 1);
  }
  rest.remove_prefix(text.size());

  BundledTables().Restore();
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    PlaceEntry(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  ReferenceTables before;
  before.Save();
  iVittlesPass = vittles_pass;

  Line line;
  line.Assign(text);
  rewrite(&line);

  if (iVittlesPass != vittles_pass) return "iVittlesPass was changed";
  if (!before.SameAsLoaded()) return "a reference table was changed";
  if (line.length > 80) return "the rewritten line has " + std::to_string(line.length) + " characters";
  if (HasNoLeadingQuantity(text)) {
    std::string expected = ExpectedWithoutQuantity(text, one_each);
    if (line.view() != expected) {
      return "the line without quantity \"" + Escaped(text) + "\" became \"" +
             Escaped(line.view()) + "\", not \"" + Escaped(expected) + "\"";
    }
  }
  return {};
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_REWRITE_CHECK_H_
