// The measure and ingredient tables, loaded once at start-up from
// MEASLIST.TXT and INGRLIST.TXT and only read afterwards.
#ifndef RECXLATE_RUN_REFERENCE_LISTS_H_
#define RECXLATE_RUN_REFERENCE_LISTS_H_

#include <cstdint>
#include <string_view>

inline constexpr int kMaxReferenceEntries = 300;
// An entry holds at most 39 characters; an ingredient entry's line end counts.
inline constexpr size_t kMaxEntryLength = 39;

struct ReferenceEntry {
  char text[kMaxEntryLength + 1];
  uint8_t length;
  std::string_view view() const { return std::string_view(text, length); }
};

// Measure entries are stored without their line end, ingredient entries with
// it, so an ingredient name is only ever found at the end of a line. The
// index of a measure entry selects its measure group. The rewriters search
// the tables through an index (run/reference_index.h) that the functions
// below keep in step; code that writes entries here directly must call
// RebuildReferenceIndex afterwards.
extern ReferenceEntry aMeasures[kMaxReferenceEntries];
extern int iNumMeasures;
extern ReferenceEntry aIngredients[kMaxReferenceEntries];
extern int iNumIngredients;

inline std::string_view MeasureEntry(int index) { return aMeasures[index].view(); }
inline std::string_view IngredientEntry(int index) { return aIngredients[index].view(); }

// Loads both lists from the current directory; stops the run with exit code
// 2 when a list cannot be opened or does not fit its table.
int LoadReferenceLists();

// Direct access for tests and tools: empty both tables, or add one entry
// (false when the table is full or the text too long); the index follows.
void ClearReferenceLists();
bool AddMeasureEntry(std::string_view text);
bool AddIngredientEntry(std::string_view text);

#endif  // RECXLATE_RUN_REFERENCE_LISTS_H_
