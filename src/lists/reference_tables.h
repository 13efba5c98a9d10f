// The measure and ingredient tables: filled once at start-up by the loader
// (lists/reference_lists.h) and only read afterwards.
#ifndef RECXLATE_LISTS_REFERENCE_TABLES_H_
#define RECXLATE_LISTS_REFERENCE_TABLES_H_

#include <cstddef>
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
// the tables through an index (lists/reference_index.h) that the loader
// keeps in step; code that writes entries here directly must call
// RebuildReferenceIndex afterwards.
extern ReferenceEntry aMeasures[kMaxReferenceEntries];
extern int iNumMeasures;
extern ReferenceEntry aIngredients[kMaxReferenceEntries];
extern int iNumIngredients;

inline std::string_view MeasureEntry(int index) { return aMeasures[index].view(); }
inline std::string_view IngredientEntry(int index) { return aIngredients[index].view(); }

#endif  // RECXLATE_LISTS_REFERENCE_TABLES_H_
