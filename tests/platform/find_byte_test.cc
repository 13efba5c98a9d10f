// The search for a byte: the same answer as memchr for every length of text
// and every place of the byte, at the start, inside a 16-byte run, at its
// edge and in the tail, and none for a text without it.
#include "platform/find_byte.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FindByte, FindsWhatMemchrFindsAtEveryPlaceAndLength) {
  for (size_t size = 0; size <= 70; ++size) {
    for (size_t place = 0; place <= size; ++place) {
      // One byte past the text holds the byte too: it must not be found.
      std::string text(size + 1, 'a');
      text[size] = '\n';
      if (place < size) text[place] = '\n';
      if (place + 1 < size) text[place + 1] = '\n';  // a second one after it
      const char* expected = static_cast<const char*>(std::memchr(text.data(), '\n', size));
      EXPECT_EQ(FindByte(text.data(), '\n', size), expected) << size << " " << place;
    }
  }
}

TEST(FindByte, TakesEveryByteValueAsData) {
  std::string text;
  for (int value = 255; value >= 0; --value) text.push_back(static_cast<char>(value));
  for (int value = 0; value < 256; ++value) {
    const char c = static_cast<char>(value);
    EXPECT_EQ(FindByte(text.data(), c, text.size()), text.data() + (255 - value)) << value;
  }
}

}  // namespace
