/*
 * Translates plug-in drawing requests into the simulator's GL state cache, texture manager and
 * text routines. Setting the graphics state also sets the current colour from the cockpit light,
 * so a plug-in that wants its own colour must set it after that call. Strings and numbers share
 * one palette slot, which each of those calls rewrites just before drawing. The functions that
 * take pointers skip or tolerate null ones as noted at each.
 */
#include "plugins/zvp_graphics_calls.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "plugins/zvpm_render_phase.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "world/colr.h"

int gPropFontsSDK = 0;

namespace {

constexpr int ui_texture_slot = 1020;
constexpr int fixed_font_width = 6, font_height = 10, proportional_width = 10;
constexpr float no_wrap = 10000.0f;

// The cache's enumerations take 0 for on.
int on(int flag) { return flag ? 0 : 1; }

// The global setting overrides the font a plug-in names when text or numbers are drawn.
bool proportional(int font) { return gPropFontsSDK != 0 || font == plugin_proportional_font; }

void bind_here(int texture)
{
  // The bind goes straight to GL and not through the texture code, so TEX_reset_bind has to follow
  // it.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  TEX_reset_bind();
}

}  // namespace

void ZVSetGraphicsState(int fog, int texture_units, int lighting, int alpha_testing, int alpha_blending,
                        int depth_testing, int depth_writing)
{
  // The shadow pass drops fog, lighting and blending but keeps the alpha test and the depth
  // settings as asked. This must come before the alpha mode is worked out: a request for both test
  // and blend then gives 2, not 3.
  if (plugin_render_phase == plugin_shadow_pass) fog = lighting = alpha_blending = 0;
  const int alpha = alpha_testing && alpha_blending ? 3 : alpha_testing ? 2 : alpha_blending ? 1 : 0;
  OGL_setstate(on(fog), texture_units, on(lighting), alpha, on(depth_testing), on(depth_writing));

  float r = colr.cockpit_light_level[0], g = colr.cockpit_light_level[1], b = colr.cockpit_light_level[2];
  // The summed light, kept within 0.01 to 1, is the brightness that a tinted view puts into its
  // one channel, so that view is never fully black.
  const float s = std::clamp(r + g + b, 0.01f, 1.0f);
  if (colr.red_tint > 0.0f) {
    // Red rises to the total while green and blue fade out, all complete at a tint of 0.5. Light
    // of 0.2, 0.3, 0.1 has s = 0.6; a tint of 0.25 gives 0.4, 0.15, 0.05.
    const float k = colr.red_tint;
    // Each channel moves towards its target but never past it.
    r = std::clamp(r + 2.0f * k * (s - r), std::min(r, s), std::max(r, s));
    g = std::clamp(g - 2.0f * k * g, std::min(g, 0.0f), std::max(g, 0.0f));
    b = std::clamp(b - 2.0f * k * b, std::min(b, 0.0f), std::max(b, 0.0f));
  } else if (colr.night_vision_on) {
    // Reached only without a red tint: all the light goes into green.
    r = 0.0f;
    g = s;
    b = 0.0f;
  }
  glColor3f(r, g, b);
}

void ZVBindTexture2d(int texture, int unit)
{
  // Unit 0 or less binds on whichever unit is active. Higher units are selected first and unit 0
  // is made active again after, so later binds land there.
  if (unit <= 0) {
    bind_here(texture);
    return;
  }
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  bind_here(texture);
  glActiveTexture(GL_TEXTURE0);
}

void ZVGenerateTextureIDs(int* ids, int count)
{
  // The array must have room for count names.
  if (!ids || count <= 0) return;
  glGenTextures(count, reinterpret_cast<GLuint*>(ids));
}

int ZVGetTexture(int kind)
{
  if (kind == 0) return static_cast<int>(tman.gl_name(ui_texture_slot));
  if (kind != 1 && kind != 2) return 0;
  // Both paint textures must be present, even though only one is asked for; otherwise the
  // placeholder is returned.
  if (veh.empty() || !veh[0].paint_tex[1].get() || !veh[0].paint_tex[0].get())
    return static_cast<int>(tman.gl_name(tman_placeholder_slot));
  return static_cast<int>(veh[0].paint_tex[kind == 1 ? 0 : 1].get()->gl_id.load());
}

void ZVDrawTranslucentDarkBox(int left, int top, int right, int bottom)
{
  // OGL_grayrect takes the bottom before the top, so the two are swapped here.
  OGL_grayrect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right),
               static_cast<float>(top), 0.5f);
}

void ZVDrawString(float* rgb, int x, int y, const char* text, int* wrap_width, int font)
{
  if (!rgb || !text) return;
  colr.col_assign(plugin_text_colour, std::clamp(rgb[0], 0.0f, 1.0f), std::clamp(rgb[1], 0.0f, 1.0f),
                  std::clamp(rgb[2], 0.0f, 1.0f));
  // Without a wrap width the limit is 10000, in effect one line.
  OGL_string(plugin_text_colour, static_cast<float>(x), static_cast<float>(y - 1), text,
             wrap_width ? static_cast<float>(*wrap_width) : no_wrap,
             proportional(font) ? charset_prop : charset_mono6, just_left);
}

void ZVDrawNumber(float* rgb, int x, int y, double value, int digits, int decimals, int, int font)
{
  if (!rgb) return;
  // Numbers keep the colour as given, unclamped.
  std::copy(rgb, rgb + 3, colr.slots[plugin_text_colour]);
  // The value is narrowed to float, so only about seven significant digits survive.
  OGL_number(plugin_text_colour, static_cast<float>(x), static_cast<float>(y), static_cast<float>(value), digits,
             decimals, proportional(font) ? charset_prop : charset_mono10, static_cast<str_format_type>(0),
             just_left);
}

void ZVGetFontDimensions(int font, int* char_width, int* char_height, int* digits_only)
{
  if (char_width) *char_width = font == plugin_proportional_font ? proportional_width : fixed_font_width;
  if (char_height) *char_height = font_height;
  if (digits_only) *digits_only = 0;
}

float ZVMeasureString(int font, const char* text, int length)
{
  // Refusing negative lengths also keeps the cast below from turning them into huge sizes.
  if (!text || length <= 0) return 0.0f;
  // Never past the text's own end, whatever length a plug-in passes.
  const std::size_t n = strnlen(text, static_cast<std::size_t>(length));
  if (font != plugin_proportional_font) return static_cast<float>(fixed_font_width * length);
  const auto* begin = reinterpret_cast<const unsigned char*>(text);
  return OGL_measure_range(begin, begin + n);
}
