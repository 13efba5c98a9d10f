// Every word of a recipe converted into CompuChef stands in the converted
// recipe, in the order of its line: over generated recipes of every format
// that converts into CompuChef, the bundled sample and the real recipe files of
// the fixtures.
#include <gtest/gtest.h>

#include "recipe/words_kept.h"

namespace {

constexpr int kSeeds = 24;

TEST(WordsKeptIntoCompuChef, GeneratedRecipesKeepTheirWords) {
  words_kept::ExpectGeneratedRecipesKeepTheirWords(words_kept::kIntoCompuChef, kSeeds);
}

TEST(WordsKeptIntoCompuChef, SampleAndRealRecipeFilesKeepTheirWords) {
  words_kept::ExpectSampleFilesKeepTheirWords(words_kept::kIntoCompuChef);
}

}  // namespace
