/*
 * Chooses the GLX visual, sets up a new context's state and gives loaders contexts that share
 * objects with the main one. MACIBM_choose_visual walks down the anti-aliasing levels, building
 * each request with MACIBM_visual_attributes. cons_make_loader creates the sharing context, and
 * MACIBM_set_context_loader makes it current on a small pbuffer, or on the main window as a
 * fallback. Both rely on the display and visual held by cons.
 */
#include "shell/glx_context.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "render/reno.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"

namespace {

constexpr int loader_pbuffer_size = 64;

// Index of the sample-buffer and sample-count values in the lists below.
constexpr int sample_buffers_value = 1;
constexpr int samples_value = 3;

// The two sample pairs must stay first, as the indices above point into them. GLX_RGBA and
// GLX_DOUBLEBUFFER are flags without a value, which makes 15 entries with the closing None.
const int InitVisual[visual_attribute_count] = {
    GLX_SAMPLE_BUFFERS, 1, GLX_SAMPLES, 0, GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1,
    GLX_GREEN_SIZE,     1, GLX_BLUE_SIZE, 1, GLX_DEPTH_SIZE, 2, None};
int InputVisual[visual_attribute_count];

using swap_interval_fn = int (*)(int);
using fbconfig_from_visual_fn = GLXFBConfigSGIX (*)(Display*, XVisualInfo*);
using create_pbuffer_fn = GLXPbufferSGIX (*)(Display*, GLXFBConfigSGIX, unsigned, unsigned, int*);

template <typename Fn>
Fn gl_entry(const char* name)
{
  return reinterpret_cast<Fn>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

void log_flushed(std::string_view text)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text;
  xer.flush();
}

int make_current_on_main_window(GLXContext ctx)
{
  return glXMakeCurrent(cons.display, cons.window[0], ctx) ? 1 : 0;
}

}  // namespace

void MACIBM_visual_attributes(int level, int attributes[visual_attribute_count])
{
  static constexpr int samples_per_level[] = {0, 2, 4, 8, 16};
  std::memcpy(attributes, InitVisual, sizeof(InitVisual));
  // Returns before the table is indexed, as it ends at level 4; the copied template then stands.
  // Level 3 gives one sample buffer with 8 samples, level 0 none of either.
  if (level > max_named_alias_level) return;
  attributes[sample_buffers_value] = level > 0 ? 1 : 0;
  attributes[samples_value] = samples_per_level[level];
}

// The caller owns the XVisualInfo. Asking for level 3 tries 8, 4, 2 and then 0 samples. Since
// obtained is 0 for a plain visual and for failure alike, only the null result tells them apart.
XVisualInfo* MACIBM_choose_visual(int requested, int& obtained)
{
  for (int level = requested; level >= 0; --level) {
    MACIBM_visual_attributes(level, InputVisual);
    if (XVisualInfo* vi = glXChooseVisual(cons.display, DefaultScreen(cons.display), InputVisual)) {
      obtained = level;
      return vi;
    }
  }
  obtained = 0;
  return nullptr;
}

void MACIBM_set_swap_interval()
{
  // glXSwapIntervalSGI rejects an interval of 0, so with no vsync wanted the driver's setting is
  // left alone.
  if (!reno.use_vsync1 && !reno.use_vsync2) return;
  const auto swap_interval = gl_entry<swap_interval_fn>("glXSwapIntervalSGI");
  if (!swap_interval) {
    xer_write(
        "WARNING: could not set vsync - this machine's video drivers do not support the extension "
        "glXSwapIntervalSGI.\n");
    return;
  }
  // With flags of 0 or 1, use_vsync1 alone asks for every refresh and use_vsync2 alone for every
  // second one.
  const int result = swap_interval(2 * reno.use_vsync2 + reno.use_vsync1);
  if (result != 0)
    xer_write("WARNING: unable to set v-sync; glXSwapIntervalSGI returned the error " + std::to_string(result) +
              ".\n");
}

void MACIBM_initial_gl_state(int multisample)
{
  const GLfloat no_ambient[4] = {0, 0, 0, 0};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, no_ambient);
  // Rows are tightly packed: three RGB pixels take 9 bytes a row, where the default alignment of 4
  // would expect 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glAlphaFunc(GL_GREATER, 0.0f);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glHint(GL_FOG_HINT, GL_FASTEST);
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DITHER);
  for (GLenum off : {GL_COLOR_LOGIC_OP, GL_STENCIL_TEST, GL_TEXTURE_1D, GL_NORMALIZE, GL_SCISSOR_TEST})
    glDisable(off);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  if (multisample) glEnable(GL_MULTISAMPLE);
  // Depth writes start off, so drawing that needs them, and clearing the depth buffer, must switch
  // them on first.
  glDepthMask(GL_FALSE);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glEnableClientState(GL_VERTEX_ARRAY);
}

GLXContext cons_class::cons_make_loader()
{
  if (!visual) return nullptr;
  GLXContext ctx = glXCreateContext(display, visual, context[0], True);
  if (!ctx) log_flushed("glXCreateContext failed.\n");
  return ctx;
}

int MACIBM_set_context_loader(GLXContext ctx)
{
  const auto fbconfig_from_visual = gl_entry<fbconfig_from_visual_fn>("glXGetFBConfigFromVisualSGIX");
  const auto create_pbuffer = gl_entry<create_pbuffer_fn>("glXCreateGLXPbufferSGIX");
  if (!fbconfig_from_visual || !create_pbuffer) {
    log_flushed("No pbuffer extension found - using main window.\n");
    return make_current_on_main_window(ctx);
  }
  // The config comes from the visual the loader context was made with, because glXMakeCurrent
  // needs a drawable compatible with its context.
  GLXFBConfigSGIX config = fbconfig_from_visual(cons.display, cons.visual);
  if (!config) {
    log_flushed("Unable to get config from visual.  Using main window.\n");
    return make_current_on_main_window(ctx);
  }
  int no_attributes[] = {None};
  const GLXPbufferSGIX pbuffer =
      create_pbuffer(cons.display, config, loader_pbuffer_size, loader_pbuffer_size, no_attributes);
  if (!pbuffer) {
    log_flushed("Unable to build pbuffer.\n");
    return 0;
  }
  return glXMakeCurrent(cons.display, pbuffer, ctx) ? 1 : 0;
}
