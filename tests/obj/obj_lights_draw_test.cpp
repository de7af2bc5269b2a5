// Named lights of an object drawn for real through plot_obj with the
// install's light table and texture: at night they glow in their colours
// above the shed on the shader path and on the software path; by day the
// night-only lights stay dark.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "obj/obj_datarefs.h"
#include "obj/obj_draw.h"
#include "obj/obj_light_table.h"
#include "obj/obj_lights.h"
#include "obj_gl_fixture.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "support/repo_install.h"

namespace {

// The sky's switches as night or day sets them; the sky's own tests check
// how the sun sets them.
void switch_lights(bool night)
{
  skyc.lights_on = skyc.light_billboard_level = night ? 1.0f : 0.0f;
  skyc.airport_lights_on = night ? 1 : 0;
}

class obj_lights_draw : public obj_gl_test {
 protected:
  void SetUp() override
  {
    obj_gl_test::SetUp();
    if (!gl) return;
    const std::filesystem::path lites = dir.path() / "Resources/bitmaps/world/lites";
    std::filesystem::create_directories(lites);
    std::filesystem::copy_file(repo_install() / "Resources/bitmaps/world/lites/lights.txt", lites / "lights.txt");
    std::filesystem::copy_file(std::filesystem::path(ZV_INSTALL_DIR) / "Resources/bitmaps/world/lites/lights.png",
                               lites / "lights.png");
    // As start-up does: the data references first, then the light file.
    OBJ_register_datarefs();
    OBJ_lights_init_from_disk("Resources/bitmaps/world/lites/lights.txt");
    saved_sprites = glExt.sprites_avail;
  }
  void TearDown() override
  {
    glExt.sprites_avail = saved_sprites;
    obj_gl_test::TearDown();
  }

  // One frame: the shed with its lights, then the pass's light drawing.
  void frame(obj_mod_struct* shed, int night)
  {
    clear();
    OBJ_lights_begin_spill();
    OBJ_lights_begin_billboards();
    plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(cam.modelview);
    // The lights draw as under the simulator's window, whose front faces
    // are clockwise; the shed is wound for the fixture's default.
    glFrontFace(GL_CW);
    OBJ_lights_draw_billboards(night, 1.0f);
    glFrontFace(GL_CCW);
    OBJ_lights_kill_billboards();
    OBJ_lights_kill_spill();
  }

  // Writes the frame as a PNG when ZV_OBJ_SHOT names a file, the suffix
  // before its extension.
  void screenshot(const std::string& suffix) const
  {
    const char* shot = std::getenv("ZV_OBJ_SHOT");
    if (!shot) return;
    std::filesystem::path file(shot);
    file.replace_filename(file.stem().string() + suffix + file.extension().string());
    const auto px = gl->read_pixels(0, 0, width, height);
    test_image img(width, height, 3);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int k = 0; k < 3; ++k) img.at(x, height - 1 - y)[k] = px[(static_cast<size_t>(y) * width + x) * 4 + k];
    write_test_png(file, img);
  }

  rgb pixel_at(const float p[3]) const { return seen_at(p[0], p[1], p[2]); }

  int saved_sprites = 0;
};

// Red on the left, blue on the right, both above the roof against the sky.
constexpr float red_at[3] = {-1.2f, 4.2f, 2.0f};
constexpr float blue_at[3] = {1.2f, 4.2f, 2.0f};
constexpr float between[3] = {0.0f, 4.2f, 2.0f};

TEST_F(obj_lights_draw, NamedLightsGlowAtNightOnBothPathsAndStayDarkByDay)
{
  ASSERT_TRUE(gl);
  obj_mod_struct* shed = load_shed("lit_shed.obj",
                                   "LIGHT_NAMED airport_runway_red -1.2 4.2 2\n"
                                   "LIGHT_NAMED airport_taxi_edge 1.2 4.2 2\n"
                                   "LIGHT_NAMED no_such_light 0 4.2 2\n");
  ASSERT_NE(shed, nullptr);
  EXPECT_EQ(shed->lights.size(), 2u);
  xtim.zulu_time_sec = 22.0f * 3600.0f;

  struct path_case {
    int sprites;
    const char* what;
  };
  for (const path_case& c : {path_case{1, "shader path"}, path_case{0, "software path"}}) {
    glExt.sprites_avail = c.sprites;
    ASSERT_EQ(OBJ_lights_can_accelerate() != 0, c.sprites != 0) << c.what;
    frame(shed, 1);
    screenshot(c.sprites ? "" : "_sw");
    const rgb red = pixel_at(red_at), blue = pixel_at(blue_at), gap = pixel_at(between);
    EXPECT_GT(red[0], 150) << c.what;
    EXPECT_LT(red[2], red[0] / 2) << c.what;
    EXPECT_GT(blue[2], 150) << c.what;
    EXPECT_LT(blue[0], blue[2] / 2) << c.what;
    EXPECT_LT(gap[0] + gap[1] + gap[2], 60) << c.what;
    // The shed still draws under its lights.
    EXPECT_COLOUR(seen_at(1.3f, 1.0f, 2.0f), shed_wall) << c.what;

    frame(shed, 0);
    const rgb day = pixel_at(red_at);
    EXPECT_LT(day[0] + day[1] + day[2], 30) << c.what << " by day";
  }
}

// Late in the evening with the sun well below the horizon the sky turns the
// lights on: a night-only runway light of the table, a lamp its data
// reference lights only at night, and a custom light in the object's own
// texture show on both paths; with the sun up the driven lamp and the
// custom light stay dark even where the caller asks for night lights.
TEST_F(obj_lights_draw, AtNightTheSkyLightsNamedDrivenAndCustomLightsOnBothPaths)
{
  ASSERT_TRUE(gl);
  obj_mod_struct* shed = load_shed("night_shed.obj",
                                   "LIGHT_NAMED airport_runway_red -1.2 4.2 2\n"
                                   "LIGHT_NAMED scenery_lamp_night 1.2 4.2 2\n"
                                   "LIGHT_CUSTOM 0 4.2 2  1 1 1 1  2  0.25 0 0.5 1  "
                                   "sim/graphics/animation/lights/normal\n");
  ASSERT_NE(shed, nullptr);
  ASSERT_EQ(shed->lights.size(), 3u);
  EXPECT_NE(shed->lights[1].dref, nullptr) << "the lamp found its data reference";
  constexpr float custom_at[3] = {0.0f, 4.2f, 2.0f};
  skyc.conditions_update_per_frame();
  struct path_case {
    int sprites;
    const char* what;
  };
  for (const path_case& c : {path_case{1, "shader path"}, path_case{0, "software path"}}) {
    glExt.sprites_avail = c.sprites;
    xtim.zulu_time_sec = 22.5f * 3600.0f;
    switch_lights(true);
    frame(shed, static_cast<int>(skyc.light_billboard_level));
    screenshot(c.sprites ? "_night" : "_night_sw");
    const rgb red = pixel_at(red_at), lamp = pixel_at(blue_at), custom = pixel_at(custom_at);
    EXPECT_GT(red[0], 150) << c.what;
    EXPECT_LT(red[2], red[0] / 2) << c.what;
    EXPECT_GT(lamp[0], 150) << c.what;
    EXPECT_GT(lamp[1], 100) << c.what << " warm white";
    EXPECT_GT(custom[0], 80) << c.what << " the custom light in the door's red";
    EXPECT_LT(custom[1], custom[0] / 2) << c.what;

    switch_lights(false);
    frame(shed, 1);
    const rgb day_lamp = pixel_at(blue_at), day_custom = pixel_at(custom_at);
    EXPECT_LT(day_lamp[0] + day_lamp[1] + day_lamp[2], 30) << c.what << " by day";
    EXPECT_LT(day_custom[0] + day_custom[1] + day_custom[2], 30) << c.what << " by day";
  }
}

}  // namespace
