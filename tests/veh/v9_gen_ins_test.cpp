/*
 * Checks how panl_convert_gen_ins rewrites a panel record in place, turning scale, offset and
 * break points into lists of key frames. All tests but the last build a mirror with a single
 * record, set raw fields by byte offset, convert record 0 and look at the fields it leaves. The
 * last one starts from a whole file and shows that reading an old version runs the same
 * conversion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "panel/ins_enum.h"
#include "v9_fixture.h"

namespace {

// A mirror holding one panel record of type with scale and offset.
std::unique_ptr<veh_class_v9> one_record(int type, float scale, float offset)
{
  auto v = v9_mirror();
  v->panl.assign(1, v9_default_panl());
  veh_panl_class_v9& r = v->panl[0];
  r.set_i32(1024, type);
  r.set_f32(928, scale);
  r.set_f32(932, offset);
  return v;
}

std::vector<float> frames(const veh_panl_class_v9& r, std::uint32_t base)
{
  std::vector<float> out;
  // The count at 1064 sets the length, so comparing with an expected list checks the number of
  // frames as well as their values.
  for (int k = 0; k < r.i32(1064); ++k) out.push_back(r.f32(base + 4 * static_cast<std::uint32_t>(k)));
  return out;
}
// The arrays start 40 bytes apart, and the text at 1184 leaves powers room for nine floats.
constexpr std::uint32_t inputs = 1068, outputs = 1108, powers = 1148;

// The raw arrays are neighbours: four inputs from 956, four outputs from 972, then the powers from
// 988. A fifth input would land on the first output.
void set_points(veh_panl_class_v9& r, std::vector<float> in, std::vector<float> out, std::vector<float> pw = {})
{
  for (std::uint32_t k = 0; k < in.size(); ++k) r.set_f32(956 + 4 * k, in[k]);
  for (std::uint32_t k = 0; k < out.size(); ++k) r.set_f32(972 + 4 * k, out[k]);
  for (std::uint32_t k = 0; k < pw.size(); ++k) r.set_f32(988 + 4 * k, pw[k]);
}

TEST(V9GenIns, NeedleBreakPointsBecomeKeyFrames)
{
  auto v = one_record(inst_gen_needle, 2.0f, 10.0f);
  veh_panl_class_v9& r = v->panl[0];
  // An input x becomes (x - 10) / 2, so 10, 12, 14, 16 give 0, 1, 2, 3. The frames added at the
  // ends lie one raw unit further out, (9 - 10) / 2 = -0.5 and (17 - 10) / 2 = 3.5, and repeat the
  // nearest output.
  set_points(r, {10, 12, 14, 16}, {0, 90, 180, 270}, {2, 3, 4});
  // Filled beforehand to show that the last frame's power is left alone. The three given powers
  // land in slots 1 to 3, and slots 0 and 4 get 1.
  r.set_f32(powers + 4 * 5, 7.0f);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(r, inputs), (std::vector<float>{-0.5f, 0, 1, 2, 3, 3.5f}));
  EXPECT_EQ(frames(r, outputs), (std::vector<float>{0, 0, 90, 180, 270, 270}));
  EXPECT_EQ(frames(r, powers), (std::vector<float>{1, 2, 3, 4, 1, 7}));
  EXPECT_EQ(r.text(1184, 20), "gen_needle");
}

TEST(V9GenIns, KeyFramesByType)
{
  // Scale 0: every normalised input is 0.
  auto v = one_record(inst_gen_LED, 0.0f, 5.0f);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{0, 0}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{5, 5}));
  EXPECT_EQ(v->panl[0].i32(920), 6);

  // Without break points the outputs follow from input * scale + offset: 0 * 4 + 2 = 2 and 1 * 4 +
  // 2 = 6.
  v = one_record(inst_gen_rolling, 4.0f, 2.0f);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{0, 1}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{2, 6}));

  v = one_record(inst_gen_rotary, 0.5f, 0.0f);
  // The value at 920 becomes the last input, giving 2 * 0.5 = 1 as its output, and also decides
  // the value at 1060: 2 leads to 3, 5 to 0.
  v->panl[0].set_i32(920, 2);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{0, 2}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{0, 1}));
  EXPECT_EQ(v->panl[0].i32(1060), 3);
  v->panl[0].set_i32(920, 5);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(v->panl[0].i32(1060), 0);

  // Handles keep their inputs as they are.
  v = one_record(inst_gen_handle, 2.0f, 1.0f);
  // Normalised, these inputs would be -0.5 and 0. The outputs come from 944 and 952.
  set_points(v->panl[0], {0, 1}, {});
  v->panl[0].set_f32(944, -1.0f);
  v->panl[0].set_f32(952, 1.0f);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{0, 1}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{-1, 1}));

  v = one_record(inst_gen_pie, 10.0f, 0.0f);
  // The end frames are 19 / 10 and 41 / 10. Vectors are compared exactly, so a change in the order
  // of the arithmetic can fail here by a rounding step. The values at 1008 and 1020 are divided by
  // the scale too.
  set_points(v->panl[0], {20, 40}, {0, 100});
  v->panl[0].set_f32(1008, 30.0f);
  v->panl[0].set_f32(1020, 50.0f);
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{1.9f, 2, 4, 4.1f}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{0, 0, 100, 100}));
  EXPECT_EQ(v->panl[0].f32(1008), 3.0f);
  EXPECT_EQ(v->panl[0].f32(1020), 5.0f);

  v = one_record(inst_gen_rheostat_oneway, 2.0f, 0.0f);
  // Only the inputs are divided by the scale; the raw points 4 and 8 become the outputs.
  set_points(v->panl[0], {4, 8}, {});
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(frames(v->panl[0], inputs), (std::vector<float>{2, 4}));
  EXPECT_EQ(frames(v->panl[0], outputs), (std::vector<float>{4, 8}));
}

TEST(V9GenIns, BusAndLightingOfGenericInstruments)
{
  struct row {
    int type;
    std::int32_t bus, light;
    std::uint8_t specs;
    std::int32_t bus_after, light_after;
  };
  // A bus of 0 becomes 1 when light is set, but stays 0 when light is 0 as well, whatever the byte
  // at 1040 holds. Type 42 passes through with both fields unchanged.
  const row rows[] = {
      {inst_gen_annun, 5, 0, 2, 0x40000002, 2},
      {inst_gen_annun, 0, 3, 0, 1, 2},
      {inst_gen_annun, 0, 0, 2, 0, 0},
      {42, 5, 3, 2, 5, 3},
  };
  for (const row& x : rows) {
    auto v = one_record(x.type, 1.0f, 0.0f);
    v->panl[0].set_i32(916, x.bus);
    v->panl[0].set_i32(912, x.light);
    v->panl[0].set_u8(1040, x.specs);
    panl_convert_gen_ins(*v, 0);
    EXPECT_EQ(v->panl[0].i32(916), x.bus_after) << x.type << " " << x.bus;
    EXPECT_EQ(v->panl[0].i32(912), x.light_after) << x.type << " " << x.bus;
  }
}

TEST(V9GenIns, RecordsWithoutSize)
{
  // Without a name the record only loses its type.
  auto v = one_record(inst_gen_needle, 2.0f, 10.0f);
  v->panl[0].set_f32(1028, 0.0f);
  v->panl[0].set_i32(916, 5);
  // Copied after the setup, so that the byte comparison shows only what the conversion changes.
  veh_panl_class_v9 before = v->panl[0];
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(v->panl[0].i32(1024), -1);
  before.set_i32(1024, -1);
  EXPECT_EQ(std::memcmp(before.raw(), v->panl[0].raw(), v9_panl_bytes), 0);

  // With a name it goes on as type -1, which changes nothing more.
  v->panl[0].set_text(1184, 20, "spare");
  before = v->panl[0];
  panl_convert_gen_ins(*v, 0);
  EXPECT_EQ(std::memcmp(before.raw(), v->panl[0].raw(), v9_panl_bytes), 0);
}

TEST(V9GenIns, OldFilesGetTheirGenericInstrumentsConverted)
{
  v9_test_file f(902, true);
  const std::size_t r = f.rec(v9_at_block::panl, 4);
  f.i32(r + 1024, inst_gen_tape);
  // Blocks in the file start as zeros, and a record with size 0 would lose its type before any
  // frames were made.
  f.f32(r + 1028, 1.0f);
  f.f32(r + 928, 2.0f);
  // With offset 0, the points 6 and 8 give 3 and 4, and the added ends 5 / 2 and 9 / 2. The two
  // points left at zero make no frames.
  f.f32(r + 956, 6.0f);
  f.f32(r + 960, 8.0f);
  const auto v = v9_mirror();
  ASSERT_EQ(f.read(*v), 1);
  EXPECT_EQ(frames(v->panl[4], inputs), (std::vector<float>{2.5f, 3, 4, 4.5f}));
  EXPECT_EQ(v->panl[4].text(1184, 20), "gen_tape");
}

}  // namespace
