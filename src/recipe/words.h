// The words of a recipe line: runs of letters or digits (a byte past ASCII
// counts as a letter, since the recipe's own code page decides what it is).
// A text without a word is blanks, rules and punctuation only, so leaving it
// out loses nothing of the recipe; every rule that drops or cuts text asks
// these questions first.
#ifndef RECXLATE_RECIPE_WORDS_H_
#define RECXLATE_RECIPE_WORDS_H_

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// The word characters by byte value, so that a test is one look-up: every
// rule asks it of character after character.
inline constexpr std::array<bool, 256> kWordCharacters = [] {
  std::array<bool, 256> table{};
  for (int u = 0; u < 256; ++u) {
    table[u] = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
               u >= 0x80;
  }
  return table;
}();

inline bool IsWordCharacter(char c) { return kWordCharacters[static_cast<unsigned char>(c)]; }

inline bool HoldsNoWord(std::string_view text) {
  for (char c : text) {
    if (IsWordCharacter(c)) return false;
  }
  return true;
}

// True when the line holds no word once every occurrence of the markers is
// taken out of it: the line is a marker's own line, a label or a rule, and
// dropping it loses nothing. A line that holds none of the markers at all is
// no marker line, whatever it holds.
inline bool IsMarkerLine(std::string_view line, std::initializer_list<std::string_view> markers) {
  // Most lines are told at their first character after any blanks: a word
  // character that begins no marker. That look comes before the table of
  // the characters that begin a marker is made.
  bool blank_begins_marker = false;
  for (std::string_view marker : markers) blank_begins_marker |= marker.starts_with(' ');
  size_t first = 0;
  if (!blank_begins_marker) {
    while (first < line.size() && line[first] == ' ') ++first;
  }
  if (first < line.size() && IsWordCharacter(line[first])) {
    bool begins_marker = false;
    for (std::string_view marker : markers) begins_marker |= marker.starts_with(line[first]);
    if (!begins_marker) return false;
  }
  // The characters that begin a marker, a bit for each byte value, 64 to a
  // word: at any other character the walk needs no comparison with the
  // markers.
  uint64_t begins_marker[4] = {0, 0, 0, 0};
  for (std::string_view marker : markers) {
    if (marker.empty()) continue;
    const unsigned char first = static_cast<unsigned char>(marker[0]);
    begins_marker[first >> 6] |= uint64_t{1} << (first & 63);
  }
  // The walk over the line comes first: most lines are told at their first
  // word, long before a search for each marker would have ended.
  bool holds_marker = false;
  // The blanks a line begins with were passed over in a tight loop while no
  // marker begins with a blank.
  size_t at = first;
  while (at < line.size()) {
    const char c = line[at];
    const unsigned char u = static_cast<unsigned char>(c);
    if ((begins_marker[u >> 6] >> (u & 63)) & 1) {
      bool skipped = false;
      for (std::string_view marker : markers) {
        if (!marker.empty() && c == marker[0] && line.substr(at).starts_with(marker)) {
          at += marker.size();
          skipped = true;
          break;
        }
      }
      if (skipped) {
        holds_marker = true;
        continue;
      }
    }
    if (IsWordCharacter(c)) return false;
    ++at;
  }
  // A walk to the line's end has looked at every place where no marker was
  // taken out, so it has met every marker the line holds.
  return holds_marker;
}

// The marker occurs in the line and no word stands before its first
// occurrence: a rule that takes the text from the marker on loses nothing.
inline bool MarkerLeads(std::string_view line, std::string_view marker) {
  // With no word before it, the marker begins at the line's first word at
  // the latest: only the places up to there are compared, character by
  // character, which for a marker that begins with blanks costs far less
  // than a search of the whole line that stops at every blank.
  size_t first_word = 0;
  while (first_word < line.size() && !IsWordCharacter(line[first_word])) ++first_word;
  for (size_t at = 0; at <= first_word && marker.size() <= line.size() - at; ++at) {
    size_t k = 0;
    while (k < marker.size() && line[at + k] == marker[k]) ++k;
    if (k == marker.size()) return true;
  }
  return false;
}

// Every word of `text` is one of `labels`: a fixed line of a format, however
// its blanks fall, that holds no value of the recipe.
inline bool HoldsOnlyLabels(std::string_view text, std::span<const std::string_view> labels) {
  size_t at = 0;
  while (at < text.size()) {
    if (!IsWordCharacter(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    std::string_view word = text.substr(at, end - at);
    // The length and the first character put most labels aside before a
    // comparison of the whole word.
    bool label = false;
    for (std::string_view known : labels) {
      if (known.size() == word.size() && known[0] == word[0] && known == word) {
        label = true;
        break;
      }
    }
    if (!label) return false;
    at = end;
  }
  return true;
}

#endif  // RECXLATE_RECIPE_WORDS_H_
