// The graphics states of object and light layers: which layers they share,
// which passes they draw in, and what their set-ups leave in GL.
#include "shaders/terrain_fixture.h"

#include <limits>

#include "fm/flt.h"
#include "failures/failure_states.h"
#include "obj/obj_lights.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_lites_state.h"
#include "render/ren_obj_state.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"

namespace {

// Makes distinct pointers for comparison only: 1 gives 0x1000 and 9 gives 0x9000. No texture lies
// behind them, so they must never be dereferenced.
TEX_obj* fake_tex(int n) { return reinterpret_cast<TEX_obj*>(static_cast<uintptr_t>(0x1000 * n)); }

// The caller owns the returned object; the tests put it into a unique_ptr.
obj_mod_struct* object(const char* path, int day, int lit, int nml, float specular, float cutoff, int blend)
{
  auto* o = new obj_mod_struct;
  o->path = path;
  o->tex_day = fake_tex(day), o->tex_lit = fake_tex(lit), o->tex_nml = fake_tex(nml);
  o->specular = specular, o->blend_cutoff = cutoff, o->blend_mode = blend;
  return o;
}

}  // namespace

// Each row but the first changes a single property of the base object, so a failure names the
// property matches() overlooked. The path differs in every row and must not count.
TEST(ren_obj_state, ObjectsThatDrawAlikeShareALayerWhateverTheirFiles)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::unique_ptr<obj_mod_struct> base(object("a.obj", 1, 2, 3, 0.5f, 0.5f, 1));
  const struct {
    const char* what;
    obj_mod_struct* other;
    bool equal;
  } rows[] = {
      {"another file, same look", object("b.obj", 1, 2, 3, 0.5f, 0.5f, 1), true},
      {"day texture", object("b.obj", 9, 2, 3, 0.5f, 0.5f, 1), false},
      {"lit texture", object("b.obj", 1, 9, 3, 0.5f, 0.5f, 1), false},
      {"normal texture", object("b.obj", 1, 2, 9, 0.5f, 0.5f, 1), false},
      {"specular level", object("b.obj", 1, 2, 3, 0.7f, 0.5f, 1), false},
      {"blend cut-off", object("b.obj", 1, 2, 3, 0.5f, 0.2f, 1), false},
      {"blend mode", object("b.obj", 1, 2, 3, 0.5f, 0.5f, 3), false},
      {"a cut-off that is not a number", object("b.obj", 1, 2, 3, 0.5f, nan, 1), false},
  };
  const REN_graphstate_object a(base.get());
  for (const auto& r : rows) {
    // Declared before the state that points at the object, so the object is destroyed after it.
    const std::unique_ptr<obj_mod_struct> owned(r.other);
    const REN_graphstate_object b(r.other);
    // Matching is asked in both directions, as the answer must not depend on which layer came
    // first. A NaN cut-off equals nothing, so that row can't match.
    EXPECT_EQ(a.matches(b), r.equal) << r.what;
    EXPECT_EQ(b.matches(a), r.equal) << r.what;
  }
  // matches() takes the common base type, so it has to tell the kinds apart before it compares
  // fields.
  REN_graphstate_lights lights;
  lights.set_for_light_type(2, 0);
  EXPECT_FALSE(a.matches(lights)) << "another kind";
  const std::unique_ptr<REN_graphstate> copy = a.clone();
  EXPECT_TRUE(copy->matches(a));
  // The clone points at the same object and does not copy it, so the object must outlive every
  // state made from it.
  EXPECT_EQ(static_cast<REN_graphstate_object&>(*copy).mod, base.get());
}

// Kinds 1 and 2 draw in passes 0, 1, 2 and 4, and kind 3 in pass 5 alone. Pass -1 is answered like
// pass 0.
TEST(ren_lites_state, EachKindDrawsInItsOwnPasses)
{
  // A null object is enough here because wants_pass is answered without looking at it.
  const REN_graphstate_object objects(nullptr);
  const struct {
    int kind;
    bool passes[6];  // passes 0 to 5
  } rows[] = {
      {1, {true, true, true, false, true, false}},
      {2, {true, true, true, false, true, false}},
      {3, {false, false, false, false, false, true}},
  };
  for (const auto& r : rows) {
    REN_graphstate_lights l;
    l.set_for_light_type(r.kind, 1);
    for (int pass = 0; pass < 6; ++pass) EXPECT_EQ(l.wants_pass(pass), r.passes[pass]) << r.kind << " " << pass;
    EXPECT_EQ(l.wants_pass(-1), r.passes[0]) << r.kind;
  }
  for (int pass : {-1, 0, 1, 2, 3}) EXPECT_TRUE(objects.wants_pass(pass)) << pass;
  EXPECT_FALSE(objects.wants_pass(5));
}

TEST(ren_lites_state, LayersMatchOnKindAndAirportAndDrawByTheLightPath)
{
  REN_graphstate_lights a, b, c;
  a.set_for_light_type(1, 1);
  b.set_for_light_type(1, 1);
  c.set_for_light_type(1, 0);
  EXPECT_TRUE(a.matches(b));
  EXPECT_FALSE(a.matches(c));
  // The flag belongs to the draw in progress, so a clone starts with it cleared even when the
  // source has it set.
  a.deferred_now = 1;
  EXPECT_EQ(static_cast<REN_graphstate_lights&>(*a.clone()).deferred_now, 0);

  // glExt is shared by the whole program, so it is copied here and put back at the end for the
  // tests that follow.
  const auto saved = glExt;
  // The shader path needs point sprites as well as the shading language.
  glExt.sprites_avail = 1;
  glExt.glsl_avail = 0;
  // Indexed by kind - 1: without the shading language only kind 1 falls back to billboards, and
  // with it all three kinds use xdl_draw.
  const REN_draw_func want[3] = {OBJ_lights_draw_billboard, xdl_draw, xdl_draw};
  for (int kind = 1; kind <= 3; ++kind) {
    REN_graphstate_lights l;
    l.set_for_light_type(kind, 0);
    EXPECT_EQ(l.get_draw_func(), want[kind - 1]) << kind;
    // The same state object now gives another answer, so the path is chosen at the call and not
    // when the type was set.
    glExt.glsl_avail = 1;
    EXPECT_EQ(l.get_draw_func(), xdl_draw) << kind;
    glExt.glsl_avail = 0;
  }
  glExt = saved;
}

// Airport lights take their brightness from airport_light_level, 0.75 here, and scenery lights
// from the billboard level, 1.0. The second output is the on/off switch, and only for airport
// lights does it also depend on the failure state.
TEST(ren_lites_state, AFailedAirportLightCircuitDarkensOnlyAirportLights)
{
  // The failure state is read from flt[0], so one entry must exist before the first query.
  flt.resize(1);
  skyc.light_billboard_level = 1.0f;
  skyc.lights_on = 1.0f;
  ren.airport_light_level = 0.75f;
  REN_graphstate_lights scenery, airport;
  scenery.set_for_light_type(1, 0);
  airport.set_for_light_type(1, 1);
  float brightness = 0, lit = 0;
  airport.brightness_and_switch(brightness, lit);
  EXPECT_FLOAT_EQ(brightness, 0.75f);
  EXPECT_FLOAT_EQ(lit, 1.0f);

  flt[0].fail.state[1] = fail_state_failed;
  airport.brightness_and_switch(brightness, lit);
  EXPECT_FLOAT_EQ(lit, 0.0f);
  scenery.brightness_and_switch(brightness, lit);
  EXPECT_FLOAT_EQ(brightness, 1.0f);
  EXPECT_FLOAT_EQ(lit, 1.0f);

  skyc.light_billboard_level = 0.5f;  // less than one whole level: off
  scenery.brightness_and_switch(brightness, lit);
  EXPECT_FLOAT_EQ(lit, 0.0f);
  // Removes the aircraft along with its failed circuit, so later tests don't inherit it.
  flt.clear();
}

class ren_state_setup_test : public terrain_test {};

TEST_F(ren_state_setup_test, LightsPullTowardsTheEyeExceptInTheDeferredPass)
{
  if (!gl) GTEST_SKIP();
  REN_graphstate_lights l;
  l.set_for_light_type(2, 0);
  // The first argument is the pass: 0 here and 5 for the deferred lights below.
  l.setup_world(0, 1, 0);
  EXPECT_TRUE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_FACTOR), -20.0f);
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_UNITS), -1.0f);
  l.setup_reset();
  EXPECT_FALSE(enabled(GL_POLYGON_OFFSET_FILL));

  // Pass 5 leaves the offset, whatever it was, to the deferred lighting.
  OGL_poly_offset(1);
  REN_graphstate_lights deferred;
  deferred.set_for_light_type(3, 0);
  // The offset set just before has factor -10, while an ordinary light pass would set -20. Finding
  // -10 still enabled after setup and reset shows that neither call touched it.
  deferred.setup_world(5, 1, 0);
  deferred.setup_reset();
  EXPECT_TRUE(enabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_FLOAT_EQ(get_float(GL_POLYGON_OFFSET_FACTOR), -10.0f);
  OGL_poly_offset(0);
}

// The second argument of setup_world switches the lit texture. Off, the quad shows the day colour
// (200, 0, 0); on, blue from (0, 0, 250) must show. The limits of 50 and 150 leave room for
// blending and rounding.
TEST_F(ren_state_setup_test, ObjectsDrawWithTheirDayTextureAndLitOnlyWhenAsked)
{
  if (!gl) GTEST_SKIP();
  // The state keeps a pointer to this object, so the object is declared first and outlives it.
  obj_mod_struct o;
  o.tex_day = tex(200, 0, 0);
  o.tex_lit = tex(0, 0, 250);
  o.blend_cutoff = 0.5f;
  g_shader_state.lighting_mode = 0;  // unlit: the texture as it is
  REN_graphstate_object s(&o);
  s.setup_world(0, 0, 0);
  const auto day = paint_quad();
  s.setup_reset();
  EXPECT_GT(day[0], 150);
  EXPECT_LT(day[2], 50) << "the lit texture stays off";

  s.setup_world(0, 1, 0);
  const auto night = paint_quad();
  s.setup_reset();
  EXPECT_GT(night[2], 150) << "lit: the night texture shows";
}
