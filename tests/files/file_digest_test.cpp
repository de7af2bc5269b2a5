/*
 * Checks MD5 digests of buffers and of files against published values and against each other. The
 * table of known digests serves both the in-memory test and the one that writes each text to disk.
 */
#include "files/file_digest.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/archive_builders.h"
#include "files/file_error.h"
#include "install_folder_fixture.h"

namespace {

std::string hex_of(MD5_CTX* ctx)
{
  // The length includes the closing zero. MD5End finishes the context, so each one can be turned
  // into hex only once.
  char hex[MD5_DIGEST_STRING_LENGTH];
  return MD5End(ctx, hex);
}

// The test suite of RFC 1321.
const struct {
  const char* text;
  const char* digest;
} rfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(FileDigest, UpdateWideGivesTheKnownDigests)
{
  for (const auto& v : rfc1321) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5UpdateWide(&ctx, v.text, static_cast<uint32_t>(std::strlen(v.text)));
    EXPECT_EQ(hex_of(&ctx), v.digest) << v.text;
  }
}

TEST(FileDigest, UpdateWideOverLongBufferEqualsSmallPieces)
{
  const std::string bytes = noise_bytes(200000, 5);
  MD5_CTX whole, pieces;
  MD5Init(&whole);
  MD5Init(&pieces);
  MD5UpdateWide(&whole, bytes.data(), static_cast<uint32_t>(bytes.size()));
  // 200000 is a multiple of 1000, so the last piece ends exactly at the end of the buffer. The
  // call with length 0 afterwards must leave the digest unchanged.
  for (size_t i = 0; i < bytes.size(); i += 1000) MD5UpdateWide(&pieces, bytes.data() + i, 1000);
  MD5UpdateWide(&pieces, bytes.data(), 0);
  EXPECT_EQ(hex_of(&whole), hex_of(&pieces));
}

using FileDigestDisk = install_folder_test;

TEST_F(FileDigestDisk, FileDigests)
{
  for (const auto& v : rfc1321) {
    // The empty text has a digest but can't be tested through a file: calc_file_md5 reports an
    // empty file as an error.
    if (*v.text == '\0') continue;
    put("f.txt", v.text);
    std::string out;
    ASSERT_EQ(calc_file_md5("f.txt", out), 0);
    EXPECT_EQ(out, v.digest) << v.text;
  }
  put("big.bin", noise_bytes(300000, 6));
  std::string out;
  ASSERT_EQ(calc_file_md5((tmp.path() / "big.bin").string(), out), 0);
  MD5_CTX ctx;
  MD5Init(&ctx);
  const std::string big = slurp("big.bin");
  MD5Update(&ctx, reinterpret_cast<const uint8_t*>(big.data()), big.size());
  EXPECT_EQ(out, hex_of(&ctx));
}

TEST_F(FileDigestDisk, MissingOrEmptyFileLeavesTheOutputAlone)
{
  put("empty", "");
  for (const char* path : {"missing", "empty"}) {
    std::string out = "unchanged";
    // Empty and missing files share one code, and the output string is left as it was.
    EXPECT_EQ(calc_file_md5(path, out), err_file_open_read) << path;
    EXPECT_EQ(out, "unchanged");
  }
}

}  // namespace
