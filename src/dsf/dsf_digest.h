#pragma once
// The MD5 digest that ends a binary scenery tile: of every byte before it.
#include <cstddef>

inline constexpr std::size_t dsf_DigestSize = 16;

void DSF_digest(const char* begin, const char* end, unsigned char out[dsf_DigestSize]);

// True when the last 16 bytes of [begin, end) are the digest of the rest.
bool DSF_digest_matches(const char* begin, const char* end);
