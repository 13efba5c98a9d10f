// The search for one byte value in a short text, such as the line feed that
// ends a recipe line. Lines are mostly shorter than 80 characters, where the
// library's memchr spends as long getting ready as searching; this one is
// inlined and looks at 16 bytes at a time.
#ifndef RECXLATE_PLATFORM_FIND_BYTE_H_
#define RECXLATE_PLATFORM_FIND_BYTE_H_

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first `byte` in text[0, size), or nullptr when there is none. No byte
// outside the text is read.
inline const char* FindByte(const char* text, char byte, size_t size) {
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(byte);
  size_t at = 0;
  for (; at + 16 <= size; at += 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted));
    if (hits != 0) return text + at + __builtin_ctz(static_cast<unsigned>(hits));
  }
  for (; at < size; ++at) {
    if (text[at] == byte) return text + at;
  }
  return nullptr;
#else
  return static_cast<const char*>(std::memchr(text, byte, size));
#endif
}

inline char* FindByte(char* text, char byte, size_t size) {
  return const_cast<char*>(FindByte(static_cast<const char*>(text), byte, size));
}

#endif  // RECXLATE_PLATFORM_FIND_BYTE_H_
