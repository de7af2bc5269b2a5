/*
 * Hashes a byte range with MD5 in bounded pieces, and checks a tile by hashing what precedes its
 * trailer and comparing the two.
 */
#include "dsf/dsf_digest.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/file_digest.h"

void DSF_digest(const char* begin, const char* end, unsigned char out[dsf_DigestSize])
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  // MD5UpdateWide counts in 32 bits, so very large buffers go in pieces.
  constexpr std::size_t piece = std::size_t{1} << 30;
  const std::size_t size = static_cast<std::size_t>(end - begin);
  for (std::size_t done = 0; done < size; done += piece)
    MD5UpdateWide(&ctx, begin + done, static_cast<std::uint32_t>(std::min(piece, size - done)));
  MD5Final(out, &ctx);
}

bool DSF_digest_matches(const char* begin, const char* end)
{
  // Fewer than 16 bytes cannot hold a trailer; exactly 16 are compared with the digest of no
  // bytes.
  if (end - begin < static_cast<std::ptrdiff_t>(dsf_DigestSize)) return false;
  unsigned char digest[dsf_DigestSize];
  DSF_digest(begin, end - dsf_DigestSize, digest);
  return std::memcmp(digest, end - dsf_DigestSize, dsf_DigestSize) == 0;
}
