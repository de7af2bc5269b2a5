// Texture resolution by distance: the rule, the cap by the texture setting,
// preloads, and the location ring that drives evaluators.
#include "support/gl_test_context.h"

#include <cmath>
#include <string>

#include "render/release_textures.h"
#include "render/reno.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/tex_size_eval.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "views/zoom.h"

namespace {

TEST(tex_size_ratio, thresholds_by_distance)
{
  // 1024 x 768 window, 60 degree field of view, a 5 km area of 1024 texels:
  // the thresholds are about 4330, 8660, 17321 and 34641 metres.
  const float t = std::tan(60.0f * 0.5f * 0.017453294f);
  const struct {
    float u, ratio;
  } cases[] = {{0.0f, 1.0f}, {4300.0f, 1.0f}, {4400.0f, 0.5f}, {8700.0f, 0.25f},
               {20000.0f, 0.125f}, {34700.0f, 0.0625f}, {1e7f, 0.0625f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_FLOAT_EQ(REN_texsize_ratio(c.u, 2500.0f, 1024.0f, 1024.0f, t), c.ratio);
  }
}

// An evaluator attached to a texture of a missing file: each reload it
// asks for loads at once (no workers) and falls back to the placeholder.
class tex_size_eval_test : public gl_test {
 protected:
  void SetUp() override
  {
    gl_test::SetUp();
    if (!gl) return;
    tman.TEX_init();
    saved_geoid_ = geoid;
    geoid.radius = 6378145.0;
    geoid.lat_rad = geoid.lon_rad = geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    wins.draw_dx = 1024;
    wins.draw_dy = 768;
    zoom.FOVx = 60.0;
    reno.tex_res = 5;
    tex = tman.load_texture_obj(tex_fail_quiet, 0x26, tex_load_later, "nowhere.png");
    eval = new REN_eval_texsize(0.0f, 0.0f, 5000.0f, 1024.0f);
  }
  void TearDown() override
  {
    if (gl) {
      release_dynamic_textures();
      geoid = saved_geoid_;
    }
    gl_test::TearDown();
  }
  // The ratio after one evaluation with the viewer this far east of the
  // centre of the area.
  float ratio_at(float east, int preload = 0)
  {
    eval->evaluate(east, 0.0f, preload);
    return eval->cur_ratio.load();
  }

  TEX_obj* tex = nullptr;
  REN_eval_texsize* eval = nullptr;
  UTL_geoid saved_geoid_;
};

TEST_F(tex_size_eval_test, waits_for_its_texture_then_follows_the_viewer)
{
  EXPECT_FLOAT_EQ(ratio_at(0.0f), 0.0f);  // not attached yet: nothing to reload
  tex->replace_evaluator(eval);
  EXPECT_FLOAT_EQ(ratio_at(0.0f), 1.0f);  // inside the area
  EXPECT_EQ(tex->loaded.load(), 1);
  EXPECT_FLOAT_EQ(ratio_at(2500.0f + 20000.0f), 0.125f);
  std::string path = "x";
  float wanted = 1.0f;
  eval->recompute(path, wanted);
  EXPECT_FLOAT_EQ(wanted, 0.125f);
  EXPECT_EQ(path, "x");
  EXPECT_EQ(eval->task_debug_name(), tex->path);
}

TEST_F(tex_size_eval_test, texture_setting_caps_the_ratio)
{
  tex->replace_evaluator(eval);
  reno.tex_res = 3;
  const float cap = tman.scale_rat();
  ASSERT_LT(cap, 1.0f);
  EXPECT_FLOAT_EQ(ratio_at(0.0f), cap);
}

TEST_F(tex_size_eval_test, preload_changes_only_near_textures)
{
  tex->replace_evaluator(eval);
  EXPECT_FLOAT_EQ(ratio_at(60000.0f, 1), 0.0f);  // beyond the preload distance
  EXPECT_FLOAT_EQ(ratio_at(60000.0f), 0.0625f);   // the next ordinary evaluation
  EXPECT_FLOAT_EQ(ratio_at(0.0f, 1), 1.0f);
}

TEST_F(tex_size_eval_test, the_ring_drives_every_evaluator_and_forgets_the_dead)
{
  tex->replace_evaluator(eval);
  auto* other_tex = tman.load_texture_obj(tex_fail_quiet, 0x26, tex_load_later, "elsewhere.png");
  auto* other = new REN_eval_texsize(0.0f, 0.0f, 5000.0f, 1024.0f);
  other_tex->replace_evaluator(other);
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_FLOAT_EQ(eval->cur_ratio.load(), 1.0f);
  EXPECT_FLOAT_EQ(other->cur_ratio.load(), 1.0f);
  const int queued = REN_location_task::loc_task_ctr;
  other_tex->replace_evaluator(nullptr);  // leaves the ring as it dies
  EXPECT_EQ(REN_location_task::loc_task_ctr, queued - 1);
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
}

}  // namespace
