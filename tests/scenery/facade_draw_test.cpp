// The default town's buildings drawn: a house, a shop and an office block
// raised from the generated facade definitions on flat ground, seen from
// the south-east with their own wall sheets. Walls, windows, roofs and the
// sky around them must show.
#include "support/gl_test_context.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scenery/facade_beach_defs.h"
#include "scenery/facade_build.h"
#include "scenery/facade_floors.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/fixed_tables.h"
#include "support/facade_tri_sink.h"
#include "support/png_texture.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/image_load.h"

namespace {

const std::string facade_folder = std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/facades/";

// Reads a copy of the definition stripped of its TEXTURE lines, so the null passed as last
// argument is enough. Returns null when the file cannot be opened, which lets the test skip.
std::unique_ptr<REN_facade> read_without_textures(const temp_dir& dir, const std::string& name)
{
  std::ifstream in(facade_folder + name);
  if (!in) return nullptr;
  std::stringstream text;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("TEXTURE", 0) != 0) text << line << "\n";
  return std::make_unique<REN_facade>(0, 0, dir.write(name, text.str()).string(), nullptr);
}

// Counter-clockwise seen from above with north up: x east, z south.
std::vector<float> footprint(float x0, float z0, float w, float d)
{
  // The order is south-west, south-east, north-east, north-west. footprint(-12, -4, 12, 9) starts
  // at (-12, 5) and goes on to (0, 5).
  return {x0, z0 + d, x0 + w, z0 + d, x0 + w, z0, x0, z0};
}

class facade_draw : public gl_test {};

TEST_F(facade_draw, TownBuildingsShowWallsWindowsAndRoofs)
{
  if (!gl) return;
  temp_dir dir;
  const auto house = read_without_textures(dir, "house.fac");
  const auto shop = read_without_textures(dir, "shop.fac");
  const auto office = read_without_textures(dir, "office.fac");
  if (!house || !shop || !office) GTEST_SKIP() << "the install folder has no generated facades";
  MACIBM_fill_randrat();

  // One sink for each building keeps their triangles apart, because each is drawn with its own
  // sheet bound.
  struct building {
    const REN_facade* f;
    std::vector<float> pts;
    float height;
    const char* sheet;
    facade_tri_sink sink;
  };
  building town[] = {{house.get(), footprint(-12, -4, 12, 9), 8, "house.png", {}},
                     {shop.get(), footprint(-34, 0, 14, 8), 4, "shop.png", {}},
                     {office.get(), footprint(6, -20, 24, 18), 45, "office.png", {}}};
  for (building& b : town) {
    // The first footprint point at ground level serves as the reference.
    const float ref[3] = {b.pts[0], 0, b.pts[1]};
    // The height in metres is turned into the facade's own floor code first. This step needs no
    // drawing, so it runs before the new context is made.
    REN_build_facade(*b.f, b.pts, ref, nullptr, false, REN_floors_for_facade(*b.f, b.height), nullptr, &b.sink,
                     nullptr, 0, 1, 1, nullptr);
    // Flush before reading, as the triangles of the last batch may still be pending in the sink.
    b.sink.flush();
    ASSERT_FALSE(b.sink.walls.empty()) << b.sheet;
    ASSERT_FALSE(b.sink.roofs.empty()) << b.sheet;
  }

  // Reset first: assigning the new context directly would create it while the old one is still
  // alive and then destroy the old one. Textures are uploaded only after this point.
  gl.reset();
  gl = std::make_unique<gl_test_context>(320, 240);
  ASSERT_TRUE(gl->ok());
  glViewport(0, 0, 320, 240);
  glClearColor(0.55f, 0.7f, 0.9f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // 0.6 to 0.45 is the 4 to 3 shape of the 320 by 240 view, so nothing is stretched.
  glFrustum(-0.6, 0.6, -0.45, 0.45, 1, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // From 80 m south-east, 20 m up, looking north-west and a little down.
  glRotatef(12, 1, 0, 0);
  // The calls act on a point in reverse order: it is moved by the eye position (30, 20, 80),
  // turned by 25 degrees, then tilted by 12.
  glRotatef(-25, 0, 1, 0);
  glTranslatef(-30, -20, -80);
  glEnable(GL_DEPTH_TEST);
  // Replace mode brings the sheet's colours to the screen unlit, which the colour classes below
  // rely on.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Ground.
  glDisable(GL_TEXTURE_2D);
  // This green comes to about 89, 128, 64 in bytes and falls into none of the colour classes
  // counted below.
  glColor3f(0.35f, 0.5f, 0.25f);
  glBegin(GL_QUADS);
  // The ground lies 5 cm below the buildings' feet so that the two do not fight for the same
  // depth.
  glVertex3f(-200, -0.05f, -200);
  glVertex3f(-200, -0.05f, 200);
  glVertex3f(200, -0.05f, 200);
  glVertex3f(200, -0.05f, -200);
  glEnd();
  std::vector<GLuint> textures;
  for (const building& b : town) {
    const GLuint tex = upload_png_texture(facade_folder + b.sheet);
    ASSERT_NE(tex, 0u) << b.sheet;
    textures.push_back(tex);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBegin(GL_TRIANGLES);
    // Five floats a corner, position then texture pair; the test on i + 4 keeps the last read
    // inside the array.
    for (std::size_t i = 0; i + 4 < b.sink.walls.size(); i += 5) {
      glTexCoord2f(b.sink.walls[i + 3], b.sink.walls[i + 4]);
      glVertex3f(b.sink.walls[i], b.sink.walls[i + 1], b.sink.walls[i + 2]);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // In bytes this is 97, 94, 89, the very colour the roof class looks for.
    glColor3f(0.38f, 0.37f, 0.35f);
    glBegin(GL_TRIANGLES);
    for (std::size_t i = 0; i + 4 < b.sink.roofs.size(); i += 5)
      glVertex3f(b.sink.roofs[i], b.sink.roofs[i + 1], b.sink.roofs[i + 2]);
    glEnd();
  }
  glFinish();

  const std::vector<unsigned char> rgba = gl->read_pixels(0, 0, 320, 240);
  int sky = 0, glass = 0, render = 0, concrete = 0, roof = 0, brick_roof = 0;
  // The first matching class takes the pixel, so none is counted twice. The sky class is the clear
  // colour in bytes, about 140, 178, 229, and the bound b < 200 keeps blue near the sky's out of
  // the glass.
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    if (std::abs(r - 140) < 6 && std::abs(g - 178) < 6 && std::abs(b - 229) < 6)
      ++sky;
    else if (b > r + 25 && b < 200)
      ++glass;
    else if (r > 190 && g > 170 && b > 120 && r > b + 30)
      ++render;  // the house's and shop's light walls
    else if (std::abs(r - g) < 8 && std::abs(g - b) < 12 && r > 130 && r < 200)
      ++concrete;  // the office's grey walls
    else if (std::abs(r - 97) < 8 && std::abs(g - 94) < 8 && std::abs(b - 89) < 8)
      ++roof;
    else if (r > 110 && g < 80 && b < 70)
      ++brick_roof;  // the house's sloped top storey
  }
  const int total = 320 * 240;
  // The view has 76800 pixels, so the shares ask for more than 7680 of sky, 768 of glass, 384 of
  // light wall and 1536 of grey wall.
  EXPECT_GT(sky, total / 10) << "sky above the town";
  EXPECT_GT(glass, total / 100) << "windows";
  EXPECT_GT(render, total / 200) << "house and shop walls";
  EXPECT_GT(concrete, total / 50) << "office walls";
  EXPECT_GT(roof, 50) << "flat roofs";
  EXPECT_GT(brick_roof, 20) << "the house's sloped top";

  // Set the variable to a file path to keep the picture. Pixels are read from the bottom row up,
  // hence the 239 - y.
  if (const char* shot = std::getenv("ZV_FACADE_SHOT")) {
    test_image img(320, 240, 3);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        for (int c = 0; c < 3; ++c) img.at(x, 239 - y)[c] = rgba[(static_cast<std::size_t>(y) * 320 + x) * 4 + c];
    write_test_png(shot, img);
  }
  for (GLuint t : textures) glDeleteTextures(1, &t);
}

}  // namespace
