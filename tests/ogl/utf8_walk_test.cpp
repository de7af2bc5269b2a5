/*
 * Walks byte strings forwards with UTF8_next and backwards with UTF8_prev, decoding each character
 * on the way with UTF8_decode. Both directions must visit the same characters, for well-formed
 * text as well as for stray, cut-short or invalid bytes. A malformed character decodes to 0 and
 * still takes one place in the list.
 */
#include "ogl/utf8_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct walk_case {
  const char* name;
  std::string bytes;
  std::vector<unsigned> codes;  // one per character the walker visits
};

std::vector<unsigned> walk(const std::string& s)
{
  const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = begin + s.size();
  std::vector<unsigned> codes;
  for (const unsigned char* p = begin; p < end; p = UTF8_next(p, begin, end)) codes.push_back(UTF8_decode(p, end));
  return codes;
}

std::vector<unsigned> walk_back(const std::string& s)
{
  const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = begin + s.size();
  std::vector<unsigned> codes;
  // end is not a character itself, so the step back comes before the decode; inserting at the
  // front restores reading order for the comparison with walk.
  for (const unsigned char* p = end; p > begin;) {
    p = UTF8_prev(p, begin);
    codes.insert(codes.begin(), UTF8_decode(p, end));
  }
  return codes;
}

class Utf8Walk : public ::testing::TestWithParam<walk_case> {};

TEST_P(Utf8Walk, DecodesAndStepsForwardAndBack)
{
  const walk_case& c = GetParam();
  EXPECT_EQ(walk(c.bytes), c.codes);
  EXPECT_EQ(walk_back(c.bytes), c.codes);
}

// For example, C3 A9 gives 3 * 64 + 0x29 = 0xE9. The literal ending in BF is split before "b"
// because a hex escape takes in every hex digit that follows, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Walk,
    ::testing::Values(walk_case{"ascii", "Ab 9", {'A', 'b', ' ', '9'}},
                      walk_case{"two_byte", "\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
                      walk_case{"three_byte", "\xE2\x82\xAC", {0x20AC}},
                      walk_case{"four_byte", "\xF0\x9F\x98\x80x", {0x1F600, 'x'}},
                      walk_case{"cyrillic", "\xD0\x96\xD1\x8F", {0x416, 0x44F}},
                      // Stray continuation bytes join the character before them...
                      walk_case{"stray_after_ascii", "a\x80\xBF" "b", {'a', 'b'}},
                      // ...or make a missing-glyph character of their own at the start.
                      walk_case{"stray_at_start", "\x80\x80z", {0, 'z'}},
                      walk_case{"lead_f8", "\xF8\x80z", {0, 'z'}},
                      walk_case{"lead_ff", "\xFFz", {0, 'z'}},
                      // A sequence cut short reads nothing past the end.
                      walk_case{"truncated_at_end", "a\xE2\x82", {'a', 0}},
                      walk_case{"lead_without_continuation", "\xC3z", {0, 'z'}}),
    [](const ::testing::TestParamInfo<walk_case>& info) { return std::string(info.param.name); });

}  // namespace
