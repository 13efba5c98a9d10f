// The two searches of the reference tables that both ingredient rewriters
// make, and the index that keeps them fast: measure entries by their first
// three characters, ingredient entries by the last three characters of the
// name before their line end (all they have when fewer), each in table
// order. A search looks only at the entries that could match where they
// would have to stand, and finds exactly what going through the whole table
// with a search of the whole line for each entry would find.
#ifndef RECXLATE_LISTS_REFERENCE_INDEX_H_
#define RECXLATE_LISTS_REFERENCE_INDEX_H_

#include <cstddef>
#include <string_view>

// A table entry accepted in a line: its table index (-1 for none) and the
// position the rewriter counts from.
struct ReferenceMatch {
  int index = -1;
  size_t at = 0;
};

// The first measure entry in table order that is accepted: its first
// occurrence begins at most `reach` characters after `number_at` (one before
// the number is near enough) and before `limit`. When the first occurrence
// lies farther from the number, the line's first "TITLE:" stands in for it
// and is accepted when it begins before `limit`; `at` is then the position of
// the "TITLE:". An empty entry matches nothing.
ReferenceMatch FindMeasureEntry(std::string_view line, size_t number_at, size_t reach,
                                size_t limit);

// The first ingredient entry in table order whose first occurrence begins at
// `first_at` or later. An empty entry and one of a line end alone name
// nothing.
ReferenceMatch FindIngredientEntry(std::string_view line, size_t first_at);

// Keeping the index in step with the tables: ClearReferenceLists empties it,
// the Add functions index each entry they add (entries are indexed in table
// order, so call these only for the entry just appended).
void ClearReferenceIndex();
void IndexMeasureEntry(int index);
void IndexIngredientEntry(int index);

// Indexes the tables again from scratch, for code that writes table entries
// directly instead of through the Add functions.
void RebuildReferenceIndex();

#endif  // RECXLATE_LISTS_REFERENCE_INDEX_H_
