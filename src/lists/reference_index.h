// The two searches of the reference tables that both ingredient rewriters
// make, and the index that keeps them fast: measure entries by their first
// three characters, ingredient entries by the last three characters of the
// name before their line end (all they have when fewer), each in table
// order. A search looks only at the entries that could match where they
// would have to stand, and finds exactly what going through the whole table
// entry by entry would find.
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

// The measure word after a quantity: the first measure entry in table order
// that occurs at the start of a word (at the start of the line, or after a
// character that is not a letter), beginning at a place from `first_at` to
// `last_at`, and that takes in the character at `word_at`. The caller puts
// `word_at` at the word's first character, so an entry that begins with
// blanks stands before the word with its blanks, and an empty entry or one of
// blanks alone matches nothing. A measure word that begins a longer word
// ("cup" in "cups") matches.
ReferenceMatch FindMeasureEntry(std::string_view line, size_t first_at, size_t last_at,
                                size_t word_at);

// A name alone on its line: the first ingredient entry in table order whose
// first occurrence begins at `first_at` or later with nothing but blanks and
// tabs before it. An empty entry and one of a line end alone name nothing.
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
