// The search for a marker anywhere in a line, by the marker's last character.
// A marker that ends in a character rarer than its first ("Servings:" ends in
// a colon, which few recipe lines hold, while capitals begin every sentence)
// is found with fewer stops that way: one library search settles most lines.
#ifndef RECXLATE_RECIPE_MARKER_SEARCH_H_
#define RECXLATE_RECIPE_MARKER_SEARCH_H_

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

// Whether `marker` occurs in `line`: the same answer as a search from the
// marker's first character, line.find(marker) != npos.
inline bool ContainsByLast(std::string_view line, std::string_view marker) {
  if (marker.empty()) return true;
  if (line.size() < marker.size()) return false;
  const size_t before = marker.size() - 1;
  const char last = marker.back();
  const char* text = line.data();
  size_t from = before;
  while (from < line.size()) {
    const void* hit = std::memchr(text + from, last, line.size() - from);
    if (hit == nullptr) return false;
    size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text);
    size_t k = 0;
    while (k < before && text[at - before + k] == marker[k]) ++k;
    if (k == before) return true;
    from = at + 1;
  }
  return false;
}

// Whether any of `markers`, which all end in the same character and none of
// which is empty, occurs in `line`: one search for that character serves
// them all.
inline bool ContainsAnyByLast(std::string_view line,
                              std::initializer_list<std::string_view> markers) {
  const char last = markers.begin()->back();
  const char* text = line.data();
  size_t from = 0;
  while (from < line.size()) {
    const void* hit = std::memchr(text + from, last, line.size() - from);
    if (hit == nullptr) return false;
    const size_t end = static_cast<size_t>(static_cast<const char*>(hit) - text) + 1;
    for (std::string_view marker : markers) {
      if (marker.size() <= end && line.substr(end - marker.size(), marker.size()) == marker) {
        return true;
      }
    }
    from = end;
  }
  return false;
}

#endif  // RECXLATE_RECIPE_MARKER_SEARCH_H_
