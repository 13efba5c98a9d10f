// The fast marker tests answer as the plain tests they stand for, line for
// line, over the lines of real, bundled and generated recipes and over lines
// made to come close to each marker.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "recipe/line_corpus.h"
#include "recipe/marker_search.h"
#include "recipe/words.h"

namespace {

// The marker-line test as a plain walk: every place compared with every
// marker, then a search for each marker.
bool PlainIsMarkerLine(std::string_view line, std::initializer_list<std::string_view> markers) {
  size_t at = 0;
  while (at < line.size()) {
    bool skipped = false;
    for (std::string_view marker : markers) {
      if (!marker.empty() && line.substr(at).starts_with(marker)) {
        at += marker.size();
        skipped = true;
        break;
      }
    }
    if (skipped) continue;
    if (IsWordCharacter(line[at])) return false;
    ++at;
  }
  for (std::string_view marker : markers) {
    if (!marker.empty() && line.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

TEST(MarkerTests, TheSearchByTheLastCharacterFindsWhatASearchFromTheFirstFinds) {
  const std::initializer_list<std::string_view> markers = {
      "Servings:", "Title:", "Keywords:", "Orig-", "=====", "-End Rec", "::", ":", "a"};
  const std::vector<std::string> lines = line_corpus::Lines(markers);
  for (std::string_view marker : markers) {
    for (const std::string& line : lines) {
      EXPECT_EQ(ContainsByLast(line, marker), line.find(marker) != std::string::npos)
          << "marker \"" << marker << "\" in line \"" << line << "\"";
    }
  }
  EXPECT_TRUE(ContainsByLast("any line", ""));
  EXPECT_TRUE(ContainsByLast("", ""));
}

TEST(MarkerTests, OneSearchForTheSharedLastCharacterFindsAnyOfTheMarkers) {
  const std::vector<std::string> lines = line_corpus::Lines({"Servings:", "Title:", "Keywords:"});
  for (const std::string& line : lines) {
    bool any = line.find("Servings:") != std::string::npos ||
               line.find("Title:") != std::string::npos ||
               line.find("Keywords:") != std::string::npos;
    EXPECT_EQ(ContainsAnyByLast(line, {"Servings:", "Title:", "Keywords:"}), any)
        << "line \"" << line << "\"";
    // Markers that end one another, and a marker of its last character alone.
    bool ending = line.find(":") != std::string::npos;
    EXPECT_EQ(ContainsAnyByLast(line, {"gs:", "s:", ":"}), ending) << "line \"" << line << "\"";
  }
}

void ExpectThePlainWalksAnswers(std::initializer_list<std::string_view> markers) {
  for (const std::string& line : line_corpus::Lines(markers)) {
    EXPECT_EQ(IsMarkerLine(line, markers), PlainIsMarkerLine(line, markers))
        << "line \"" << line << "\", first marker \"" << *markers.begin() << "\"";
  }
}

TEST(MarkerTests, TheMarkerLineTestAnswersAsAPlainWalkOverEveryPlace) {
  ExpectThePlainWalksAnswers({"DIRECTIONS", "Ingredients:", "Directions:", "====="});
  ExpectThePlainWalksAnswers({"DIRECTIONS", "Ingredients:", "Directions:", "=====", "QUAN    "});
  ExpectThePlainWalksAnswers({"Ingredients:", "Directions:", "====="});
  ExpectThePlainWalksAnswers({"INGREDIENTS -"});
  ExpectThePlainWalksAnswers({"DIRECTIONS -"});
  ExpectThePlainWalksAnswers({"DIRECTIONS"});
  // Markers that begin with a blank or with another marker, and an empty one.
  ExpectThePlainWalksAnswers({" QUAN", "==", "====="});
  ExpectThePlainWalksAnswers({"", "-- ", "---"});
}

}  // namespace
