// The index of the measure and ingredient tables, and the two searches of
// the ingredient rewriters that use it.
#include "lists/reference_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "lists/reference_tables.h"

namespace {

// An entry is keyed by its first characters (a measure) or by the last
// characters of its name (an ingredient), three of them, or all it has when
// it has fewer. Keys of one, two and three characters go to chains of their
// own, so a place in a line is looked up once for each key length.
constexpr size_t kKeyLength = 3;
constexpr int kKeys = 1024;

// The key of a text is built one character at a time, so the keys of one,
// two and three characters at a place come out of one pass. Different
// characters share a key now and then; the comparison of the whole entry
// sorts them out.
unsigned AddToKey(unsigned key, char c) { return key * 31 + static_cast<unsigned char>(c); }

int Key(std::string_view text) {
  unsigned key = 0;
  for (char c : text) key = AddToKey(key, c);
  return static_cast<int>(key % kKeys);
}

// Chains of table indexes, each in table order. A link holds the index plus
// one, so 0 ends a chain and the zero-filled index of a program that has
// loaded nothing is the index of the empty tables.
struct Chains {
  int entries;
  uint16_t first[kKeys];
  uint16_t next[kMaxReferenceEntries];

  void Append(int key, int index) {
    ++entries;
    next[index] = 0;
    uint16_t* link = &first[key];
    while (*link != 0) link = &next[*link - 1];
    *link = static_cast<uint16_t>(index + 1);
  }
  int First(int key) const { return first[key] - 1; }
  int After(int index) const { return next[index] - 1; }
};

// By key length, one to three characters.
Chains measure_chains[kKeyLength];
Chains ingredient_chains[kKeyLength];
// Ingredient entries of any other shape than a name and its line end (none
// at their end, or one inside); while there is one, every line is searched
// entry by entry.
int odd_ingredients = 0;
// Whether some measure entry of two characters or more begins with two
// characters of this key.
bool measure_pair_starts[kKeys];

size_t KeyLength(std::string_view text) { return std::min(text.size(), kKeyLength); }

// Entries are a few characters long: compared here, they cost less than a
// library call each.
bool SameText(std::string_view line, size_t at, std::string_view entry) {
  if (entry.size() > line.size() - at) return false;
  for (size_t k = 0; k < entry.size(); ++k) {
    if (line[at + k] != entry[k]) return false;
  }
  return true;
}

// An empty line of INGRLIST.TXT names nothing; as a line end alone it would
// match, and empty, every line.
bool NamesNothing(std::string_view entry) { return entry.empty() || entry == "\n"; }

bool IsNameAndLineEnd(std::string_view entry) {
  return entry.size() >= 2 && entry.find('\n') == entry.size() - 1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "t" in "qt" is no measure: a word starts at the start of the line or after
// a character that is not a letter.
bool StartsAWord(std::string_view line, size_t at) { return at == 0 || !IsLetter(line[at - 1]); }

// The bytes of a word of eight kept by a comparison of `n` of them, 1 to 8,
// the first of them in the lowest byte, as a little-endian load puts it.
constexpr uint64_t kFirstBytes[9] = {0,
                                     0xff,
                                     0xffff,
                                     0xffffff,
                                     0xffffffff,
                                     0xffffffffff,
                                     0xffffffffffff,
                                     0xffffffffffffff,
                                     ~uint64_t{0}};

uint64_t LoadLittleEndian(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// A measure entry at `at`: most are eight characters or fewer, and when the
// line has eight characters from there on, one comparison of eight bytes
// settles them. The entry's stored text always has eight bytes to load.
bool SameMeasureText(std::string_view line, size_t at, const ReferenceEntry& entry) {
  const size_t size = entry.length;
  static_assert(sizeof entry.text >= sizeof(uint64_t));
  if (size <= sizeof(uint64_t) && line.size() - at >= sizeof(uint64_t)) {
    uint64_t differ = LoadLittleEndian(line.data() + at) ^ LoadLittleEndian(entry.text);
    return (differ & kFirstBytes[size]) == 0;
  }
  return SameText(line, at, entry.view());
}

// Follows one chain while its entries come before the best found so far: the
// first that occurs at `p` and takes in the character at `word_at` becomes
// the best. Inline at each of its three calls, where a call would cost more
// than most walks.
[[gnu::always_inline]] inline void TakeFirstAt(const Chains& chains, unsigned key,
                                               std::string_view line, size_t p, size_t word_at,
                                               int& best, size_t& best_at) {
  for (int i = chains.First(static_cast<int>(key % kKeys)); i >= 0 && i < best;
       i = chains.After(i)) {
    const ReferenceEntry& entry = aMeasures[i];
    if (p + entry.length > word_at && SameMeasureText(line, p, entry)) {
      best = i;
      best_at = p;
      return;
    }
  }
}

// The first ingredient entry in table order that is the tail of a line
// whose only line end is its last character, beginning from `first_at` to
// `last_at`.
ReferenceMatch FirstIngredientAtEnd(std::string_view line, size_t first_at, size_t last_at) {
  const size_t line_end = line.size() - 1;
  int best = kMaxReferenceEntries;
  size_t best_at = 0;
  for (size_t length = 1; length <= kKeyLength && length <= line_end; ++length) {
    const Chains& chains = ingredient_chains[length - 1];
    if (chains.entries == 0) continue;
    for (int i = chains.First(Key(line.substr(line_end - length, length))); i >= 0 && i < best;
         i = chains.After(i)) {
      std::string_view entry = IngredientEntry(i);
      if (entry.size() > line.size()) continue;
      size_t at = line.size() - entry.size();
      if (at < first_at || at > last_at) continue;
      if (SameText(line, at, entry)) {
        best = i;
        best_at = at;
        break;
      }
    }
  }
  if (best == kMaxReferenceEntries) return {};
  return {best, best_at};
}

ReferenceMatch IngredientEntryByEntry(std::string_view line, size_t first_at, size_t last_at) {
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    if (NamesNothing(entry)) continue;
    size_t m = line.find(entry);
    if (m != std::string_view::npos && m >= first_at && m <= last_at) return {i, m};
  }
  return {};
}

}  // namespace

ReferenceMatch FindMeasureEntry(std::string_view line, size_t first_at, size_t last_at,
                                size_t word_at) {
  if (word_at >= line.size()) return {};
  int best = kMaxReferenceEntries;
  size_t best_at = 0;
  // An entry that begins after the word's first character cannot take it in.
  size_t end = std::min(last_at, word_at);
  for (size_t p = first_at; p <= end; ++p) {
    if (!StartsAWord(line, p)) continue;
    unsigned key = AddToKey(0, line[p]);
    if (measure_chains[0].entries > 0) {
      TakeFirstAt(measure_chains[0], key, line, p, word_at, best, best_at);
    }
    if (p + 1 == line.size()) break;
    key = AddToKey(key, line[p + 1]);
    // Most places begin no longer entry; one look settles them.
    if (!measure_pair_starts[key % kKeys]) continue;
    TakeFirstAt(measure_chains[1], key, line, p, word_at, best, best_at);
    if (p + 2 == line.size()) continue;
    TakeFirstAt(measure_chains[2], AddToKey(key, line[p + 2]), line, p, word_at, best, best_at);
  }
  if (best == kMaxReferenceEntries) return {};
  return {best, best_at};
}

ReferenceMatch FindIngredientEntry(std::string_view line, size_t first_at) {
  // An entry begins at the name or, when it begins with blanks, before it;
  // one that begins after it has the name's first character before it.
  // A plain loop: the library's search for a character outside a set makes
  // a call for every character it looks at.
  size_t name_at = 0;
  while (name_at < line.size() && (line[name_at] == ' ' || line[name_at] == '\t')) ++name_at;
  if (name_at == line.size() || name_at < first_at) return {};
  if (odd_ingredients > 0) return IngredientEntryByEntry(line, first_at, name_at);
  size_t line_end = line.find('\n');
  // Every indexed entry holds one line end, as its last character: a line
  // without one holds no entry, and a line that ends in its only line end
  // can hold one only as its tail.
  if (line_end == std::string_view::npos) return {};
  if (line_end != line.size() - 1) return IngredientEntryByEntry(line, first_at, name_at);
  return FirstIngredientAtEnd(line, first_at, name_at);
}

void ClearReferenceIndex() {
  std::memset(measure_chains, 0, sizeof measure_chains);
  std::memset(measure_pair_starts, 0, sizeof measure_pair_starts);
  std::memset(ingredient_chains, 0, sizeof ingredient_chains);
  odd_ingredients = 0;
}

void IndexMeasureEntry(int index) {
  std::string_view entry = MeasureEntry(index);
  // An empty entry is no measure and stays out of the index.
  if (entry.empty()) return;
  size_t length = KeyLength(entry);
  measure_chains[length - 1].Append(Key(entry.substr(0, length)), index);
  if (entry.size() >= 2) measure_pair_starts[Key(entry.substr(0, 2))] = true;
}

void IndexIngredientEntry(int index) {
  std::string_view entry = IngredientEntry(index);
  if (NamesNothing(entry)) return;
  if (!IsNameAndLineEnd(entry)) {
    ++odd_ingredients;
    return;
  }
  std::string_view name = entry.substr(0, entry.size() - 1);
  size_t length = KeyLength(name);
  ingredient_chains[length - 1].Append(Key(name.substr(name.size() - length)), index);
}

void RebuildReferenceIndex() {
  ClearReferenceIndex();
  for (int i = 0; i < iNumMeasures; ++i) IndexMeasureEntry(i);
  for (int i = 0; i < iNumIngredients; ++i) IndexIngredientEntry(i);
}
