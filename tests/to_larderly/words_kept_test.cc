// Every word of a recipe converted into Larderly stands in the converted
// recipe, in the order of its line: over generated recipes of every format
// that converts into Larderly, the bundled sample and the real recipe files of
// the fixtures.
#include <gtest/gtest.h>

#include "recipe/words_kept.h"

namespace {

constexpr int kSeeds = 6;

TEST(WordsKeptIntoLarderly, GeneratedRecipesKeepTheirWords) {
  words_kept::ExpectGeneratedRecipesKeepTheirWords(words_kept::kIntoLarderly, kSeeds);
}

TEST(WordsKeptIntoLarderly, SampleAndRealRecipeFilesKeepTheirWords) {
  words_kept::ExpectSampleFilesKeepTheirWords(words_kept::kIntoLarderly);
}

}  // namespace
