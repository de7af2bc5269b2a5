/*
 * Binds textures and sets the fixed-function texture environment, leaving out GL calls that would
 * change nothing. o_tex and o_mod remember the name and mode last set on each unit, so code that
 * changes these behind TEX_bind_ref must call TEX_reset_bind afterwards. A mode is either a code
 * from the combiner table or a plain GL environment mode. TEX_set_tint and TEX_set_blend_level
 * supply the constant colour that some combiners read. Unit 0 is expected to be active on entry
 * and is active again on return.
 */
#include "tex/tex_bind.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "ogl/gl_ext.h"
#include "render/reno.h"
#include "utl/stats.h"

// -1 means that the state is not known, so the next bind goes through to GL.
int o_tex[tex_bind_units] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int o_mod[tex_bind_units] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Lets one measure what texturing costs.
UTL_stat gKillTex("perf/kill_tex", stat_control, 0.0f);

namespace {

// Bound in place of every texture except interface_name while gKillTex is not zero.
constexpr int placeholder_name = 3;
constexpr int interface_name = 1020;

struct combiner_arg {
  GLenum source;
  GLenum operand;
};

// One combiner function with up to three arguments; func 0 leaves the
// channel as it is.
struct combiner_channel {
  GLenum func;
  combiner_arg args[3];
};

// A row that reads GL_CONSTANT but has colour -1 takes whatever environment colour the unit holds,
// so the caller sets it with TEX_set_tint or TEX_set_blend_level.
struct combiner_setup {
  int code;
  combiner_channel rgb;
  combiner_channel alpha;
  int rgb_scale;
  int alpha_scale;
  int colour;  // -1: the environment colour is not part of the set-up; else 0 or 1 in all four
};

constexpr combiner_arg prev_c{GL_PREVIOUS, GL_SRC_COLOR};
constexpr combiner_arg prev_a{GL_PREVIOUS, GL_SRC_ALPHA};
constexpr combiner_arg prev_inv_a{GL_PREVIOUS, GL_ONE_MINUS_SRC_ALPHA};
constexpr combiner_arg tex_c{GL_TEXTURE, GL_SRC_COLOR};
constexpr combiner_arg tex_a{GL_TEXTURE, GL_SRC_ALPHA};
constexpr combiner_arg const_c{GL_CONSTANT, GL_SRC_COLOR};
constexpr combiner_arg const_a{GL_CONSTANT, GL_SRC_ALPHA};
constexpr combiner_arg prim_c{GL_PRIMARY_COLOR, GL_SRC_COLOR};

// GL_INTERPOLATE gives arg0 * arg2 + arg1 * (1 - arg2), so in code 3 a constant of 1 keeps the
// previous colour and 0 shows the texture. Codes 5 and 6 multiply by 4 afterwards: a constant of
// 0.25 changes nothing, and larger ones brighten.
constexpr combiner_setup combiners[] = {
    {1, {GL_ADD, {prev_c, tex_c}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {2, {GL_ADD, {prev_c, tex_c}}, {GL_ADD, {prev_a, tex_a}}, 1, 1, -1},
    {3, {GL_INTERPOLATE, {prev_c, tex_c, const_c}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {4, {GL_INTERPOLATE, {prev_c, tex_c, const_c}}, {GL_INTERPOLATE, {prev_a, tex_a, const_a}}, 1, 1, -1},
    {5, {GL_MODULATE, {prev_c, const_c}}, {GL_REPLACE, {prev_a}}, 4, 1, -1},
    {6, {GL_MODULATE, {prev_c, const_c}}, {GL_MODULATE, {prev_a, const_a}}, 4, 4, -1},
    {14, {GL_MODULATE, {prev_c, tex_c}}, {GL_REPLACE, {tex_a}}, 1, 1, -1},
    {15, {GL_REPLACE, {prev_c}}, {GL_SUBTRACT, {tex_a, prev_a}}, 1, 4, -1},
    {16, {GL_REPLACE, {prev_c}}, {GL_MODULATE, {prev_inv_a, tex_a}}, 1, 1, -1},
    {17, {GL_MODULATE, {prev_c, prev_inv_a}}, {GL_REPLACE, {const_a}}, 1, 1, 1},
    {18, {GL_REPLACE, {prev_c}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {19, {GL_REPLACE, {prev_c}}, {GL_REPLACE, {const_a}}, 1, 1, 1},
    {20, {GL_MODULATE, {prev_c, tex_c}}, {GL_REPLACE, {const_a}}, 1, 1, 1},
    {21, {GL_MODULATE, {prev_c, tex_c}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {22, {GL_REPLACE, {tex_a}}, {GL_REPLACE, {const_a}}, 1, 1, 1},
    {23, {GL_REPLACE, {prev_c}}, {GL_REPLACE, {tex_a}}, 1, 1, -1},
    {24, {GL_INTERPOLATE, {tex_c, prev_c, tex_a}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {25, {GL_INTERPOLATE, {tex_c, prev_c, prev_a}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {26, {GL_MODULATE, {prev_c, tex_a}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {27, {GL_INTERPOLATE, {tex_c, prev_c, const_c}}, {GL_INTERPOLATE, {tex_a, prev_a, const_a}}, 1, 1, -1},
    {28, {GL_INTERPOLATE, {tex_c, const_c, tex_a}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {29, {GL_MODULATE, {prev_c, prim_c}}, {GL_REPLACE, {prev_a}}, 1, 1, -1},
    {30, {GL_MODULATE, {prev_c, const_c}}, {GL_MODULATE, {prev_a, const_a}}, 1, 1, -1},
    {31, {GL_INTERPOLATE, {prev_c, const_c, tex_c}}, {GL_REPLACE, {prev_a}}, 1, 1, 0},
    {32, {GL_INTERPOLATE, {prim_c, const_c, tex_c}}, {GL_REPLACE, {tex_a}}, 1, 1, 0},
};

const combiner_setup* find_combiner(int code)
{
  for (const combiner_setup& c : combiners)
    if (c.code == code) return &c;
  // Not an error: TEX_bind_ref then uses the code as a plain GL environment mode.
  return nullptr;
}

int arg_count(GLenum func)
{
  switch (func) {
    case GL_REPLACE: return 1;
    case GL_INTERPOLATE: return 3;
    // GL_ADD, GL_MODULATE and GL_SUBTRACT take two. Arguments beyond the count are zero in the
    // table and are not sent to GL.
    default: return 2;
  }
}

void set_channel(const combiner_channel& ch, GLenum func_name, const GLenum* sources, const GLenum* operands)
{
  glTexEnvi(GL_TEXTURE_ENV, func_name, static_cast<GLint>(ch.func));
  for (int i = 0; i < arg_count(ch.func); ++i) {
    glTexEnvi(GL_TEXTURE_ENV, sources[i], static_cast<GLint>(ch.args[i].source));
    glTexEnvi(GL_TEXTURE_ENV, operands[i], static_cast<GLint>(ch.args[i].operand));
  }
}

void set_combiner(const combiner_setup& c)
{
  static constexpr GLenum rgb_sources[] = {GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB};
  static constexpr GLenum rgb_operands[] = {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
  static constexpr GLenum alpha_sources[] = {GL_SOURCE0_ALPHA, GL_SOURCE1_ALPHA, GL_SOURCE2_ALPHA};
  static constexpr GLenum alpha_operands[] = {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA};
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  set_channel(c.rgb, GL_COMBINE_RGB, rgb_sources, rgb_operands);
  set_channel(c.alpha, GL_COMBINE_ALPHA, alpha_sources, alpha_operands);
  // A scale of 1 can be skipped because TEX_bind_ref resets both scales just before calling this.
  if (c.rgb_scale != 1) glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, static_cast<float>(c.rgb_scale));
  if (c.alpha_scale != 1) glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, static_cast<float>(c.alpha_scale));
  if (c.colour >= 0) {
    const float v = static_cast<float>(c.colour);
    const float colour[4] = {v, v, v, v};
    // This replaces a tint set earlier on the unit, so for codes with a colour of their own a
    // different tint has to be set after the bind.
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
  }
}

// The colour is not cached and goes to GL on each call. A unit the card does not have is ignored
// without a message.
void set_env_colour(int unit, const float colour[4])
{
  if (unit >= reno.num_tex_units) return;
  if (unit <= 0) {
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    return;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void TEX_reset_bind()
{
  for (int u = 0; u < tex_bind_units; ++u) o_tex[u] = o_mod[u] = -1;
}

// unit indexes o_tex and o_mod directly, so it must lie between 0 and tex_bind_units - 1.
void TEX_bind_ref(int name, int unit, int mode, unsigned target)
{
  const int effective = mode == 0 ? GL_MODULATE : mode;
  // The name is swapped before the comparison with o_tex, so switching gKillTex takes effect at
  // the next bind of each unit.
  if (gKillTex.value != 0.0f && name != interface_name) name = placeholder_name;
  // With tex_mode_bind_only the unit keeps its environment, and o_mod still describes it.
  const bool mode_settles = mode == tex_mode_bind_only || o_mod[unit] == effective;
  if (o_tex[unit] == name && mode_settles) return;

  if (unit > 0) glActiveTexture(GL_TEXTURE0 + unit);
  if (o_tex[unit] != name) {
    glBindTexture(target, static_cast<GLuint>(name));
    o_tex[unit] = name;
  }
  if (!mode_settles) {
    o_mod[unit] = effective;
    // A previous combiner may have left a scale of 4; going from code 5 to code 21 without this
    // would make the result four times too bright.
    glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.0f);
    glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1.0f);
    const combiner_setup* c = glExt.combine_avail ? find_combiner(effective) : nullptr;
    if (c)
      set_combiner(*c);
    else
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, effective);
  }
  // set_env_colour relies on this: for unit 0 it sets the colour without selecting the unit.
  if (unit > 0) glActiveTexture(GL_TEXTURE0);
}

void TEX_set_tint(int unit, float r, float g, float b, float a)
{
  const float colour[4] = {r, g, b, a};
  set_env_colour(unit, colour);
}

void TEX_set_blend_level(int unit, float level)
{
  // The level goes into all four components because combiners read the constant's colour for RGB
  // and its alpha for alpha. In code 27, 0.25 mixes a quarter of the texture with three quarters
  // of the previous result.
  const float colour[4] = {level, level, level, level};
  set_env_colour(unit, colour);
}
