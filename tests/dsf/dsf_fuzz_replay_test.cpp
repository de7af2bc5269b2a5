// Replays the tile reader's fuzz seeds through the same entry points the
// libFuzzer targets use, so every build runs them under the sanitizers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fuzz/dsf_fuzz_input.h"
#include "dsf_hostile_cases.h"
#include "support/archive_builders.h"
#include "support/temp_dir.h"

namespace {

int raw(const std::vector<char>& f)
{
  return dsf_fuzz_read_raw(reinterpret_cast<const std::uint8_t*>(f.data()), f.size());
}

// The reader's diagnostics, kept off the test's own output.
struct quiet {
  quiet() { testing::internal::CaptureStdout(); }
  ~quiet() { testing::internal::GetCapturedStdout(); }
};

TEST(DsfFuzzSeeds, GoodAndHostileTilesReplay)
{
  const quiet q;
  EXPECT_EQ(raw(DSF_write_mem(small_tile())), dsf_ErrOK);
  for (const hostile_case& c : kHostile) EXPECT_EQ(raw(hostile_bytes(c)), c.code) << c.name;
}

TEST(DsfFuzzSeeds, EveryCutAndEveryFlippedByteIsSurvived)
{
  // Each prefix and each single damaged byte of a good tile: the reader
  // answers with some code and never reads outside the bytes.
  const std::vector<char> good = DSF_write_mem(small_tile());
  const quiet q;
  for (std::size_t n = 0; n < good.size(); ++n) raw(std::vector<char>(good.begin(), good.begin() + n));
  for (std::size_t i = 0; i + 16 < good.size(); ++i) {
    for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::vector<char> f = good;
      f[i] = static_cast<char>(f[i] ^ flip);
      raw(f);
    }
  }
}

TEST(DsfFuzzSeeds, ArchivedTilesReplay)
{
  temp_dir dir;
  const std::vector<char> good = DSF_write_mem(small_tile());
  const std::string one = (dir.path() / "one.7z").string();
  const std::string two = (dir.path() / "two.7z").string();
  write_test_7z(one, {{"+47-123.dsf", std::string(good.begin(), good.end())}});
  write_test_7z(two, {{"a.dsf", "x"}, {"b.dsf", "y"}});
  const std::string one_bytes = read_whole(one);
  const std::string two_bytes = read_whole(two);
  const quiet q;
  EXPECT_EQ(dsf_fuzz_read_7z(reinterpret_cast<const std::uint8_t*>(one_bytes.data()), one_bytes.size()), dsf_ErrOK);
  EXPECT_EQ(dsf_fuzz_read_7z(reinterpret_cast<const std::uint8_t*>(two_bytes.data()), two_bytes.size()), -1);
  // A cut archive does not unpack.
  EXPECT_EQ(dsf_fuzz_read_7z(reinterpret_cast<const std::uint8_t*>(one_bytes.data()), one_bytes.size() / 2), -1);
}

}  // namespace
