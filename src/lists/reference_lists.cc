// Loading of MEASLIST.TXT and INGRLIST.TXT, one entry per line.
#include "lists/reference_lists.h"

#include <cstring>
#include <memory>
#include <string>

#include "lists/reference_index.h"
#include "platform/dos_file.h"
#include "platform/fatal.h"

namespace {

bool AddEntry(ReferenceEntry* table, int& count, std::string_view text) {
  if (count >= kMaxReferenceEntries || text.size() > kMaxEntryLength) return false;
  ReferenceEntry& entry = table[count++];
  std::memcpy(entry.text, text.data(), text.size());
  entry.text[text.size()] = '\0';
  entry.length = static_cast<uint8_t>(text.size());
  return true;
}

// Reads every line of a list into its table. A list that does not fit (more
// than 300 lines, or a line longer than an entry holds) stops the run rather
// than load a cut or shifted table, since a measure's line number is its
// meaning.
void LoadList(DosFile& file, std::string_view what, bool keep_line_end,
              bool (*add)(std::string_view)) {
  Line line;
  int line_number = 0;
  for (;;) {
    line.Clear();
    if (!file.ReadLine(line)) return;
    ++line_number;
    std::string entry(line.view());
    bool ended = !entry.empty() && entry.back() == '\n';
    if (!keep_line_end && ended) entry.pop_back();
    // A last ingredient line without a line end still matches only at the
    // end of a line, like every other ingredient.
    // (A piece of 79 characters without one is part of a longer line, which
    // fails the length test below either way.)
    if (keep_line_end && !ended) entry.push_back('\n');
    if (line_number > kMaxReferenceEntries) {
      Fatal(std::string(what) + " has more than 300 lines!\n", kExitNoFiles,
            file.name() + ": line " + std::to_string(line_number) +
                " is past the 300 a list may hold");
    }
    if (!add(entry)) {
      Fatal(std::string(what) + " line " + std::to_string(line_number) +
                " is longer than " + std::to_string(kMaxEntryLength - keep_line_end) +
                " characters!\n",
            kExitNoFiles,
            file.name() + ": line " + std::to_string(line_number) + " has " +
                std::to_string(entry.size() - keep_line_end) +
                (line.length == Line::kReadLimit && !ended ? " or more" : "") + " characters");
    }
  }
}

}  // namespace

void ClearReferenceLists() {
  iNumMeasures = 0;
  iNumIngredients = 0;
  ClearReferenceIndex();
}

bool AddMeasureEntry(std::string_view text) {
  if (!AddEntry(aMeasures, iNumMeasures, text)) return false;
  IndexMeasureEntry(iNumMeasures - 1);
  return true;
}

bool AddIngredientEntry(std::string_view text) {
  if (!AddEntry(aIngredients, iNumIngredients, text)) return false;
  IndexIngredientEntry(iNumIngredients - 1);
  return true;
}

int LoadReferenceLists() {
  std::unique_ptr<DosFile> measures = DosFile::OpenForReading("MEASLIST.TXT");
  if (!measures) Fatal("Unable to open Measures File!\n", kExitNoFiles, LastOpenFailure());
  std::unique_ptr<DosFile> ingredients = DosFile::OpenForReading("INGRLIST.TXT");
  if (!ingredients) Fatal("Unable to open Ingredients File!\n", kExitNoFiles, LastOpenFailure());
  LoadList(*measures, "Measures File", false, AddMeasureEntry);
  measures->Close();
  LoadList(*ingredients, "Ingredients File", true, AddIngredientEntry);
  ingredients->Close();
  return 0;
}
