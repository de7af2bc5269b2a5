// The default forest drawn: trees grown over a flat test mesh from the
// generated definition and tree sheet, drawn as the billboards they are
// with the tree program, seen from the side. Crowns and trunks must show, with sky between them.
#include "support/gl_test_context.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "scenery/forest_read.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_forest_extrude.h"
#include "scenery/ren_inflatable.h"
#include "shaders/tree_shader.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "support/ground_mesh.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/image_load.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

const std::string forest_folder = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/forests/";

struct forest_draw_quad_sink : REN_extrude_patch {
  std::vector<float> xyz, st;
  void extrude_patch(int type, int count, float* p, float*, float*, float* t, float*, int, float, float) override
  {
    if (type != patch_quads || count != 4) return;
    xyz.insert(xyz.end(), p, p + 12);
    st.insert(st.end(), t, t + 8);
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

constexpr std::uint32_t code_of(double frac) { return static_cast<std::uint32_t>(frac * 4294967295.0); }

class forest_draw : public gl_test {};

TEST_F(forest_draw, TreesShowTrunksAndCrownsAgainstTheSky)
{
  if (!gl) return;
  std::ifstream in(forest_folder + "mixed_forest.for");
  if (!in) GTEST_SKIP() << "the install folder has no generated forest";
  // The sheet is uploaded here; the definition is read without its
  // TEXTURE line so that no texture manager is needed.
  std::stringstream text;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("TEXTURE", 0) != 0) text << line << "\n";
  temp_dir dir;
  forest_info_struct info;
  ASSERT_TRUE(io_read_forest(dir.write("f.for", text.str()).string(), info, nullptr));

  MACIBM_fill_randrat();
  ground_mesh mesh{4000, 7};
  mesh.shape(0, 3);
  UTL_geoid frame;
  frame.radius = yter_sphere_radius();
  frame.width = frame.height = 1;
  frame.set_center(0.5f, 0.5f);
  // A strip 400 m wide and 120 m deep, seen from the south.
  const std::vector<std::vector<std::uint32_t>> rings = {
      {code_of(0.4975), code_of(0.5), code_of(0.5025), code_of(0.5), code_of(0.5025), code_of(0.5011),
       code_of(0.4975), code_of(0.5011)}};
  forest_draw_quad_sink sink;
  int trees = 0;
  for (int kind : {1, 2, 3})
    trees += extrude_forest(info, rings, {}, kind, 1.0f, 0, -3000, -3000, 3000, 3000, &sink, nullptr, &mesh.tile,
                            &frame, inflate_probe_slot(0));
  ASSERT_GT(trees, 20);

  unsigned char* px = nullptr;
  TEX_image_desc d;
  ASSERT_NE(TEX_load_any(forest_folder + "trees.png", px, GL_RGBA, 0, png_alpha_keep, 0, d), 0);
  gl.reset();
  gl = std::make_unique<gl_test_context>(320, 160);
  ASSERT_TRUE(gl->ok());
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, d.width, d.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  std::free(px);

  glViewport(0, 0, 320, 160);
  glClearColor(0.55f, 0.7f, 0.9f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Kind 1 adds the crossing quads. Looking north: x to the right, y up, nearer trees (larger z) in front.
  glOrtho(-100, 100, -1, 29, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The simulator's tree program when there are shaders, under the
  // default GL lights (sky 0.2, sun 1).
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  if (glExt.glsl_avail) {
    OGL_tree_shader_setup(nullptr, 0, nullptr);
    glBindTexture(GL_TEXTURE_2D, tex);
  } else {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  }
  glBegin(GL_QUADS);
  for (std::size_t q = 0; q < sink.xyz.size() / 12; ++q)
    for (int v = 0; v < 4; ++v) {
      glTexCoord2f(sink.st[q * 8 + v * 2], sink.st[q * 8 + v * 2 + 1]);
      // The ground follows the sphere; the strip's own middle is level.
      const float* p = &sink.xyz[q * 12 + v * 3];
      glVertex3f(p[0], p[1] - sink.xyz[q * 12 + 1], p[2]);
    }
  glEnd();
  glFinish();
  if (glExt.glsl_avail) OGL_tree_shader_reset();

  const std::vector<unsigned char> rgba = gl->read_pixels(0, 0, 320, 160);
  int green = 0, brown = 0, sky = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    if (std::abs(r - 140) < 6 && std::abs(g - 178) < 6 && std::abs(b - 229) < 6)
      ++sky;
    else if (g > r + 15 && g > b + 10)
      ++green;
    else if (r > g && g > b && r < 160)
      ++brown;
  }
  const int total = 320 * 160;
  EXPECT_GT(green, total / 20) << "crowns";
  EXPECT_GT(brown, 20) << "trunks";
  EXPECT_GT(sky, total / 5) << "sky above and between the trees";
  // Crowns at ten metres hide part of the sky; nothing reaches the top.
  auto row_sky = [&](int row) {
    int n = 0;
    for (int x = 0; x < 320; ++x) {
      const unsigned char* p = &rgba[(static_cast<std::size_t>(row) * 320 + x) * 4];
      if (std::abs(p[0] - 140) < 6 && std::abs(p[2] - 229) < 6) ++n;
    }
    return n;
  };
  EXPECT_LT(row_sky(70), 300);
  EXPECT_EQ(row_sky(155), 320);

  if (const char* shot = std::getenv("ZV_FOREST_SHOT")) {
    test_image img(320, 160, 3);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 320; ++x)
        for (int c = 0; c < 3; ++c) img.at(x, 159 - y)[c] = rgba[(static_cast<std::size_t>(y) * 320 + x) * 4 + c];
    write_test_png(shot, img);
  }
  glDeleteTextures(1, &tex);
}

}  // namespace
