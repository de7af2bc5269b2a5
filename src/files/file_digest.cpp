/*
 * Hashes a file held by an xmap_class as one begin-to-end range. calc_file_md5 cuts the range into
 * pieces whose length fits 32 bits, and MD5UpdateWide cuts those again for MD5Update. One context
 * runs through them in file order.
 */
#include "files/file_digest.h"

#include <algorithm>
#include <cstdio>

#include "files/file_error.h"
#include "utl/xmap.h"

namespace {

constexpr uint32_t md5_piece = 0xFFFF;

std::string md5_final_hex(MD5_CTX* ctx)
{
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, ctx);
  char hex[MD5_DIGEST_LENGTH * 2 + 1];
  // Each call writes two digits and a null that the next pair overwrites; the array's extra byte
  // takes the last null.
  for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  return std::string(hex, MD5_DIGEST_LENGTH * 2);
}

}  // namespace

void MD5UpdateWide(MD5_CTX* ctx, const void* bytes, uint32_t len)
{
  const auto* p = static_cast<const uint8_t*>(bytes);
  while (len > 0) {
    const uint32_t n = std::min(len, md5_piece);
    MD5Update(ctx, p, n);
    p += n;
    len -= n;
  }
}

int calc_file_md5(const std::string& path, std::string& out)
{
  xmap_class file(path);
  if (file.begin == nullptr || file.end <= file.begin) return err_file_open_read;
  MD5_CTX ctx;
  MD5Init(&ctx);
  // MD5UpdateWide counts in 32 bits, so very large files go in pieces.
  constexpr size_t piece = 1u << 30;
  const size_t size = static_cast<size_t>(file.end - file.begin);
  // A file of 2.5 GiB is fed as 1, 1 and 0.5 GiB.
  for (size_t done = 0; done < size; done += piece)
    MD5UpdateWide(&ctx, file.begin + done, static_cast<uint32_t>(std::min(piece, size - done)));
  out = md5_final_hex(&ctx);
  return 0;
}
