// Loading of the measure and ingredient tables from MEASLIST.TXT and
// INGRLIST.TXT, and adding entries one by one; both keep the index in step.
#ifndef RECXLATE_LISTS_REFERENCE_LISTS_H_
#define RECXLATE_LISTS_REFERENCE_LISTS_H_

#include <string_view>

#include "lists/reference_tables.h"

// Loads both lists from the current directory; stops the run with exit code
// 2 when a list cannot be opened or does not fit its table.
int LoadReferenceLists();

// Direct access for tests and tools: empty both tables, or add one entry
// (false when the table is full or the text too long); the index follows.
void ClearReferenceLists();
bool AddMeasureEntry(std::string_view text);
bool AddIngredientEntry(std::string_view text);

#endif  // RECXLATE_LISTS_REFERENCE_LISTS_H_
