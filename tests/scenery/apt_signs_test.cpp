// Signs as geometry: both faces made one width, padding shared by the
// frame tiles, end caps, poles, and the faces' orientation.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_sign_text.h"
#include "scenery/apt_signs.h"
#include "scenery/ren_extrude_sinks.h"
#include "support/captured_log.h"

namespace {

// Keeps what a sign sends to be drawn, so that tests can measure it. Mode changes and group ends
// are noted in states, the mode as its number and an end as -1; the rest become patches in the
// order sent.
struct apt_signs_quad_sink : REN_extrude_patch {
  struct patch {
    int type;
    std::vector<float> xyz, normals, st;
  };
  std::vector<patch> patches;
  std::vector<int> states;
  void extrude_patch(int type, int count, float* xyz, float* n, float*, float* st, float*, int, float near_dist,
                     float far_dist) override
  {
    if (type == patch_set_mode || type == patch_end_group) {
      states.push_back(type == patch_set_mode ? count : -1);
      return;
    }
    EXPECT_EQ(near_dist, 0.0f);
    EXPECT_EQ(far_dist, 3000.0f);
    // The arrays are copied, three floats per corner for position and normal and two for texture,
    // so a test can read them after the call.
    patches.push_back({type, std::vector<float>(xyz, xyz + 3 * count), std::vector<float>(n, n + 3 * count),
                       std::vector<float>(st, st + 2 * count)});
  }
  // Patches sent through this call or the next are not recorded, so the tests count plain patches
  // only.
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

std::vector<int> tiles(const std::string& text)
{
  std::vector<glyph_t> g;
  string_to_glyphs(text.data(), text.data() + text.size(), g);
  glyph_scanner s(g);
  std::vector<int> front, back;
  build_tiles(s, front, back);
  return front;
}

TEST(apt_signs, the_narrower_face_pads_its_frames_then_its_caps)
{
  // A face is 32 atlas pixels high, so px is the size of one pixel on the sign. Widths below are
  // written in pixels times px.
  const float face = sign_face_height(0), px = face / 32.0f;
  bool warned = false;
  float stretch = 0;
  // Without a sink nothing is drawn: the call only measures. It returns the width of the face and
  // puts the room its frame tiles have for growing into stretch.
  const float front = splat_tiles(tiles("{@Y}AB"), 0, 0, 0, 0, 0, 0, 0, 0, face, 0, 0, 1, 0, nullptr, &stretch, warned);
  // Two frame tiles, open and close, can each grow by 28 pixels.
  EXPECT_NEAR(stretch, 2 * 28 * px, 1e-5f);
  const float back = splat_tiles(tiles("{@Y}ABC"), 0, 0, 0, 0, 0, 0, 0, 0, face, 0, 0, 1, 0, nullptr, nullptr, warned);
  EXPECT_NEAR(back - front, 15 * px, 1e-4f) << "the width of C";
  EXPECT_FALSE(warned);

  // 15 pixels of padding: 7 on the open frame, 8 on the close frame.
  apt_signs_quad_sink sink;
  // The third argument is the padding to take up, here the 15 pixels by which the other face is
  // wider.
  splat_tiles(tiles("{@Y}AB"), 0, 15 * px, 0, 0, 0, 0, 0, 0, face, 0, 0, 1, 0, &sink, nullptr, warned);
  ASSERT_EQ(sink.patches.size(), 1u);
  const std::vector<float>& st = sink.patches[0].st;
  ASSERT_EQ(st.size(), 4u * 4 * 2);
  // Four corners per tile and two values per corner: st[0] and st[4] are the left and right of the
  // first tile, st[24] and st[28] those of the fourth. Times 1024 gives atlas pixels. Each frame
  // is 8 wide before it grows, and the odd pixel goes to the close frame.
  EXPECT_NEAR((st[4] - st[0]) * 1024, 8 + 7, 1e-3f) << "open frame grows right";
  EXPECT_NEAR((st[28] - st[24]) * 1024, 8 + 8, 1e-3f) << "close frame grows left";
  // Corner 15 is the last of the 16, so its x is the width of the face.
  EXPECT_NEAR(sink.patches[0].xyz[3 * 15], back, 1e-4f) << "as wide as the other face";
}

TEST(apt_signs, a_sign_has_two_faces_caps_and_poles)
{
  const captured_log log;
  apt_signs_quad_sink sink;
  REN_extrude_sign(10, 2, 20, 0, 0, 3, "{@L}A{@@}{@Y}B", "TEST", &sink);
  EXPECT_EQ(sink.states, (std::vector<int>{7, -1}));
  // Front, back, caps with the top strip, two poles.
  ASSERT_EQ(sink.patches.size(), 5u);
  const apt_signs_quad_sink::patch& front = sink.patches[0];
  ASSERT_EQ(front.xyz.size(), 12u);
  EXPECT_GT(front.xyz[6], front.xyz[0]) << "heading 0 runs along +x";
  EXPECT_GT(front.normals[2], 0.9f) << "the front looks along +z";
  EXPECT_GT(front.normals[1], 0.0f);
  // The face starts on top of the poles, which stand on the ground height of 2. Corner 0 is at the
  // bottom and corner 1 above it.
  EXPECT_NEAR(front.xyz[1], 2 + gPoleHeight, 1e-5f);
  EXPECT_NEAR(front.xyz[4], 2 + gPoleHeight + sign_face_height(3), 1e-5f);
  EXPECT_EQ(sink.patches[3].type, patch_quad_strip);
  // Thirty floats are ten corners, which make four quads in a strip: the sides of one pole.
  EXPECT_EQ(sink.patches[3].xyz.size(), 30u);
  EXPECT_EQ(log.text(), "");

  // A gap beside a location glyph is logged with the sign; it still builds.
  apt_signs_quad_sink other;
  REN_extrude_sign(0, 0, 0, 0, 0, 0, "{@L}A_B", "KSEA", &other);
  EXPECT_FALSE(other.patches.empty());
  EXPECT_NE(log.text().find(" (in sign '{@L}A_B' from airport KSEA)\n"), std::string::npos) << log.text();
  apt_signs_quad_sink none;
  // An empty text draws nothing at all, not even poles.
  REN_extrude_sign(0, 0, 0, 0, 0, 0, "", "KSEA", &none);
  EXPECT_TRUE(none.patches.empty());
}

}  // namespace
