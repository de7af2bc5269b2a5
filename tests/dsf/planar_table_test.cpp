/*
 * Decodes hand-made planar number tables and sends tables made by the encoder back through the
 * decoder. The hand-made bytes pin down the stored format and the refusal of damaged data, while
 * the round trips cover four value types with four encodings in both layouts. A table is a 13-byte
 * header (id, length, entry count N, plane count P) followed by the planes, each led by its own
 * encoding byte. The decoder returns the number of planes it got through, or -1 when a plane's
 * data is broken.
 */
#include "dsf/planar_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "stream_bytes.h"

namespace {

// A table atom: header, N, P, then the given plane bytes.
std::vector<char> table_bytes(int n, int p, const std::vector<unsigned char>& planes)
{
  // Bytes 0 to 3, the atom's id, stay zero. Length and N go in low byte first, and the length
  // includes these 13 bytes.
  std::vector<char> out(13);
  const std::uint32_t len = static_cast<std::uint32_t>(13 + planes.size());
  for (int i = 0; i < 4; ++i) {
    out[4 + i] = static_cast<char>(len >> (8 * i));
    out[8 + i] = static_cast<char>(static_cast<std::uint32_t>(n) >> (8 * i));
  }
  out[12] = static_cast<char>(p);
  out.insert(out.end(), planes.begin(), planes.end());
  return out;
}

// The table only points into bytes, so the vector has to outlive it. A temporary lasts to the end
// of the full expression, which is enough for the one-line checks below.
XAtomPlanerNumericTable table_of(const std::vector<char>& bytes)
{
  XAtomPlanerNumericTable t;
  t.begin = bytes.data();
  t.end = bytes.data() + bytes.size();
  return t;
}

template <typename T>
std::vector<char> written_table(int planes, int entries, int encoding, int interleaved, const std::vector<T>& data)
{
  return stream_bytes([&](FILE* f) {
    // Local to the lambda, so the atom writer's destructor runs before the lambda returns to
    // stream_bytes.
    StAtomWriter w(f, static_cast<int>(XAtomID("TABL")));
    WritePlanarNumericAtom<T>(f, planes, entries, encoding, interleaved, data.data());
  });
}

// The run data the encoder writes for one plane of shorts.
std::vector<unsigned char> runs_of(const std::vector<short>& values)
{
  const std::vector<char> t = written_table<short>(1, static_cast<int>(values.size()), xpna_Mode_RLE, 0, values);
  // Skips the 13 header bytes and the plane's encoding byte.
  return std::vector<unsigned char>(t.begin() + 14, t.end());
}

TEST(PlanarTable, DecodesEachEncoding)
{
  // Plane 0 run-length (0x83 7 = 7,7,7), plane 1 differenced unsigned 16-bit
  // (65535 + 2 wraps to 1, then + 0), plane 2 an unknown encoding that
  // writes nothing, plane 3 literal runs.
  const std::vector<char> bytes = table_bytes(
      3, 4, {2, 0x83, 7, 0, 1, 0xFF, 0xFF, 2, 0, 0, 0, 7, 2, 0x02, 5, 0, 6, 0, 0x01, 9, 0});
  const XAtomPlanerNumericTable t = table_of(bytes);
  EXPECT_EQ(t.GetArraySize(), 3);
  EXPECT_EQ(t.GetPlaneCount(), 4);
  std::vector<short> out(12, -1);
  EXPECT_EQ(t.DecompressShort(4, 3, 0, out.data()), 4);
  EXPECT_EQ(out, (std::vector<short>{7, 7, 7, -1, 1, 1, -1, -1, -1, 5, 6, 9}));
  std::vector<double> scaled(12, -1);
  const double scale[4] = {0, 10, 0, 0}, offset[4] = {100, -5, 0, 0};
  // Interleaved output puts plane p of entry e at e * 4 + p, so index 5 below is the second entry
  // of plane 1.
  EXPECT_EQ(t.DecompressShortToDoubleInterleaved(4, 3, scaled.data(), scale, 1.0 / 65535, offset), 4);
  EXPECT_DOUBLE_EQ(scaled[0], 7.0);   // scale 0: the stored value, no offset
  EXPECT_DOUBLE_EQ(scaled[1], 5.0);   // 65535 -> 10 - 5
  EXPECT_NEAR(scaled[5], -5.0 + 10.0 / 65535, 1e-12);
  EXPECT_DOUBLE_EQ(scaled[2], -1.0);  // untouched
}

TEST(PlanarTable, ShortTablesStopBetweenOrInsidePlanes)
{
  // Three planes announced, two present: the third keeps its contents.
  const std::vector<char> two = table_bytes(2, 3, {0, 1, 0, 2, 0, 0, 3, 0, 4, 0});
  std::vector<int> out(6, -9);
  std::vector<short> s(6, -9);
  EXPECT_EQ(table_of(two).DecompressShort(3, 2, 1, s.data()), 2);
  EXPECT_EQ(s, (std::vector<short>{1, 3, -9, 2, 4, -9}));
  // Data cut inside a plane, or a run of count 0, is refused without reading past the atom.
  EXPECT_EQ(table_of(table_bytes(4, 1, {0, 1, 0, 2, 0})).DecompressShort(1, 4, 0, s.data()), -1);
  // The run of 4 has no value after it. In the next check a run of 0 would make no progress
  // towards the four entries.
  EXPECT_EQ(table_of(table_bytes(4, 1, {2, 0x84})).DecompressShort(1, 4, 0, s.data()), -1);
  EXPECT_EQ(table_of(table_bytes(4, 1, {2, 0x00, 1, 0})).DecompressShort(1, 4, 0, s.data()), -1);
  // The literal run announces 127 ints but two bytes follow. As out holds six values, the refusal
  // has to come before the run is stored.
  EXPECT_EQ(table_of(table_bytes(0x7FFFFFFF, 1, {3, 0x7F, 1, 0})).DecompressInt(1, 0x7FFFFFFF, 0, out.data()), -1);
  // N = 0: every plane is its encoding byte alone.
  EXPECT_EQ(table_of(table_bytes(0, 3, {0, 2, 3})).DecompressShort(3, 0, 0, s.data()), 3);
}

TEST(PlanarTable, RunBuilderMakesTheShortestRuns)
{
  // The top bit marks a repeat and the low seven bits hold the count: 0x83 is three times the next
  // value, 0x01 a single literal.
  EXPECT_EQ(runs_of({1, 1, 1, 2, 3, 3}), (std::vector<unsigned char>{0x83, 1, 0, 0x01, 2, 0, 0x82, 3, 0}));
  const std::vector<unsigned char> repeat = runs_of(std::vector<short>(128, 5));
  // A count ends at 127, so 128 equal values take a repeat of 127 (0xFF) and one literal.
  EXPECT_EQ(repeat, (std::vector<unsigned char>{0xFF, 5, 0, 0x01, 5, 0}));
  std::vector<short> different(130);
  for (int i = 0; i < 130; ++i) different[i] = static_cast<short>(i);
  const std::vector<unsigned char> literal = runs_of(different);
  ASSERT_EQ(literal.size(), 1 + 127 * 2 + 1 + 3 * 2u);
  EXPECT_EQ(literal[0], 0x7F);
  EXPECT_EQ(literal[1 + 127 * 2], 0x03);
}

TEST(PlanarTable, DifferencedWriterStoresDeltas)
{
  const std::vector<char> t = written_table<short>(1, 3, xpna_Mode_Differenced, 0, {10, 12, 11});
  // The first value is stored as it is, then +2 and -1, low byte first; -1 sets both bytes to
  // 0xFF.
  EXPECT_EQ(std::vector<char>(t.begin() + 14, t.end()), (std::vector<char>{10, 0, 2, 0, -1, -1}));
}

template <typename T>
void expect_round_trip(const std::vector<T>& data, int planes)
{
  const int entries = static_cast<int>(data.size()) / planes;
  for (int encoding = 0; encoding <= 3; ++encoding) {
    for (int interleaved = 0; interleaved <= 1; ++interleaved) {
      SCOPED_TRACE(testing::Message() << "encoding " << encoding << " interleaved " << interleaved);
      const std::vector<char> bytes = written_table<T>(planes, entries, encoding, interleaved, data);
      std::vector<T> out(data.size());
      const XAtomPlanerNumericTable t = table_of(bytes);
      int done = 0;
      // The branches for other types are discarded at compile time; their calls would not accept
      // this out pointer.
      if constexpr (std::is_same_v<T, short>) done = t.DecompressShort(planes, entries, interleaved, out.data());
      if constexpr (std::is_same_v<T, int>) done = t.DecompressInt(planes, entries, interleaved, out.data());
      if constexpr (std::is_same_v<T, float>) done = t.DecompressFloat(planes, entries, interleaved, out.data());
      if constexpr (std::is_same_v<T, double>) done = t.DecompressDouble(planes, entries, interleaved, out.data());
      EXPECT_EQ(done, planes);
      EXPECT_EQ(out, data);
    }
  }
}

TEST(PlanarTable, EveryTypeAndEncodingRoundTrips)
{
  // Runs, literals longer than one run, and values whose deltas wrap.
  std::vector<short> s;
  std::vector<int> i;
  std::vector<float> f;
  std::vector<double> d;
  for (int k = 0; k < 600; ++k) {
    // The step from -32768 to 32767 is 65535, which wraps to -1 in 16 bits. The 200 sevens outlast
    // a run's limit of 127.
    const int v = k < 200 ? 7 : (k < 400 ? k * 977 : (k % 3 ? 32767 : -32768));
    s.push_back(static_cast<short>(v));
    // Multiplying by 65537 copies a small value into both halves (7 becomes 0x00070007); unsigned
    // arithmetic lets larger ones wrap without signed overflow.
    i.push_back(k % 5 ? static_cast<int>(static_cast<unsigned>(v) * 65537u) : INT32_MIN);
    // Quarters and eighths, so single- and double-precision deltas are exact.
    f.push_back(k < 200 ? 0.5f : static_cast<float>(v % 4096) * 0.25f);
    d.push_back(k < 200 ? -2.25 : v * 0.125);
  }
  expect_round_trip(s, 3);
  expect_round_trip(i, 2);
  expect_round_trip(f, 4);
  expect_round_trip(d, 1);
}

}  // namespace
