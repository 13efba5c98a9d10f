// A fixed line holds only labels when every word of it is one of them,
// whole and with the same capitals; blanks, colons and rules around them do
// not count, and a line without a word holds only labels.
#include <string_view>

#include <gtest/gtest.h>

#include "recipe/words.h"

namespace {

constexpr std::string_view kLabels[] = {"Calories", "pan", "per", "serving", "E"};

struct LabelCase {
  std::string_view text;
  bool only_labels;
};

TEST(Labels, EveryWordMustBeALabelWholeAndWithItsCapitals) {
  const LabelCase cases[] = {
      {"Calories     per serving:", true},
      {"    Calories     per serving:             ", true},
      {"Calories per serving: 120", false},
      {"", true},
      {" :: -- ", true},
      {"per per pan E", true},
      {"pe", false},
      {"perx", false},
      {"Per", false},
      {"pen", false},
      {"serving\x80", false},
      {"e", false},
      {"E:E", true},
      {"Calorie", false},
      {"Caloriesx", false},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(HoldsOnlyLabels(c.text, kLabels), c.only_labels) << '"' << c.text << '"';
  }
}

}  // namespace
