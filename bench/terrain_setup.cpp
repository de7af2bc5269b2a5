// One scripted frame of terrain-shaded drawing through the set-up and the
// switch, as scenery and objects drive them: terrain pieces in runs of equal
// states, instanced objects sorted by state, simple water, then a shadow-map
// pass over the objects between a push and a pop of the pass state. No
// geometry is drawn, so the time is the set-up's own. Counted per frame:
// set-up calls, and the program binds, uniform values and texture binds that
// reached GL past the caches, for a cold first frame and for the steady
// frames after it; and the variants compiled.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <GL/gl.h>

#include <memory>
#include <utility>
#include <vector>

#include "ogl/gl_ext.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "support/bench_window.h"
#include "tex/tex_obj.h"

namespace {

struct counts {
  long setups = 0, programs = 0, uniforms = 0, textures = 0;
};
counts now;

PFNGLUSEPROGRAMOBJECTARBPROC real_use_program;
PFNGLUNIFORM1IARBPROC real_1i;
PFNGLUNIFORM1FARBPROC real_1f;
PFNGLUNIFORM2FARBPROC real_2f;
PFNGLUNIFORM3FARBPROC real_3f;
PFNGLUNIFORM4FARBPROC real_4f;

void count_gl_entry_points()
{
  real_use_program = std::exchange(glExt.glUseProgramObjectARB, [](GLhandleARB p) { ++now.programs, real_use_program(p); });
  real_1i = std::exchange(glExt.glUniform1iARB, [](GLint l, GLint v) { ++now.uniforms, real_1i(l, v); });
  real_1f = std::exchange(glExt.glUniform1fARB, [](GLint l, GLfloat v) { ++now.uniforms, real_1f(l, v); });
  real_2f = std::exchange(glExt.glUniform2fARB, [](GLint l, GLfloat a, GLfloat b) { ++now.uniforms, real_2f(l, a, b); });
  real_3f = std::exchange(glExt.glUniform3fARB,
                          [](GLint l, GLfloat a, GLfloat b, GLfloat c) { ++now.uniforms, real_3f(l, a, b, c); });
  real_4f = std::exchange(glExt.glUniform4fARB, [](GLint l, GLfloat a, GLfloat b, GLfloat c, GLfloat d) {
    ++now.uniforms, real_4f(l, a, b, c, d);
  });
}

// A loaded texture of one colour.
struct solid_tex : TEX_obj {
  explicit solid_tex(unsigned char shade) : TEX_obj(0, 0, "", 1, tex_fail_quiet)
  {
    const unsigned char texels[16] = {shade, shade, shade, 255, shade, shade, shade, 255,
                                      shade, shade, shade, 255, shade, shade, shade, 255};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    gl_id = name;
    loaded = 1;
    vram = 16;
    dx_vis = dy_vis = 2;
    mode = GL_RGBA;
    target = GL_TEXTURE_2D;
  }
};

struct script {
  std::vector<std::unique_ptr<solid_tex>> textures;
  std::vector<OGL_terrain_shader> terrain, objects;
  OGL_terrain_shader water;

  TEX_obj* texture()
  {
    textures.push_back(std::make_unique<solid_tex>(static_cast<unsigned char>(textures.size() * 9)));
    return textures.back().get();
  }

  script()
  {
    const int terrain_modes[] = {0, 0, 6, 6, 4, 4};
    for (int mode : terrain_modes) {
      OGL_terrain_shader s;
      s.tex_mode = mode;
      s.base_tex = texture();
      s.comp_tex = texture();
      s.noise_tex = texture();
      s.alpha.alpha_mode = 1;
      s.blend_mode = 1;
      s.tex_params[0] = 0.5f;
      terrain.push_back(s);
    }
    for (int i = 0; i < 10; ++i) {
      OGL_terrain_shader s;
      s.geom_mode = 4;
      s.base_tex = texture();
      s.alpha.alpha_mode = 1;
      s.blend_mode = i % 3 == 0 ? 2 : 1;
      s.alpha_cutoff = i % 3 == 0 ? 0.5f : 0.0f;
      s.specular = i % 2 ? 1.0f : 0.0f;
      if (i % 4 == 0) {
        s.nite_mode = 2;
        s.nite_tex = texture();
        s.night_level = 1.0f;
      }
      objects.push_back(s);
    }
    water.tex_mode = 13;
    water.base_tex = texture();
    water.color[2] = 0.6f;
  }

  void frame()
  {
    OGL_terrain_shader scratch;
    OGL_terrain_shader_slots slots;
    g_shader_state = OGL_shader_state{};
    g_shader_state.lighting_mode = 2;
    g_shader_state.fog_mode = 1;
    for (OGL_terrain_shader& s : terrain)
      for (int run = 0; run < 3; ++run, ++now.setups) OGL_terrain_shader_switch(s, scratch, &slots);
    for (OGL_terrain_shader& s : objects)
      for (int run = 0; run < 20; ++run, ++now.setups) OGL_terrain_shader_switch(s, scratch, &slots);
    OGL_terrain_shader_setup(water, &slots);
    ++now.setups;
    OGL_terrain_shader_reset(water, 1);

    OGL_push_terrain_shader_state();
    g_shader_state.output_mode = shader_output_depth_only;
    g_shader_state.lighting_mode = 0;
    g_shader_state.fog_mode = 0;
    for (OGL_terrain_shader& s : objects)
      for (int run = 0; run < 20; ++run, ++now.setups) OGL_terrain_shader_switch(s, scratch, &slots);
    OGL_terrain_shader_reset(scratch, 1);
    OGL_pop_terrain_shader_state();
  }
};

void report(benchmark::State& state, const char* prefix, const counts& c, double frames)
{
  const std::string p = prefix;
  state.counters[p + "setups"] = static_cast<double>(c.setups) / frames;
  state.counters[p + "program_binds"] = static_cast<double>(c.programs) / frames;
  state.counters[p + "uniform_sends"] = static_cast<double>(c.uniforms) / frames;
  state.counters[p + "texture_binds"] = static_cast<double>(c.textures) / frames;
}

void BM_terrain_setup_scripted_frame(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  if (!glExt.glsl_avail) {
    state.SkipWithError("no GLSL");
    return;
  }
  // The benchmark runs this function more than once; the first frame of
  // the first run is the cold one.
  // Each run probes afresh, which puts back the driver's entry points.
  count_gl_entry_points();
  static script& s = *new script;
  static const counts cold = [] {
    now = counts{};
    s.frame();
    return now;
  }();
  now = counts{};
  double frames = 0;
  for (auto _ : state) {
    s.frame();
    ++frames;
  }
  report(state, "cold_", cold, 1.0);
  report(state, "", now, frames);
  state.counters["variants_compiled"] = static_cast<double>(OGL_terrain_shader_variants_built());
}
BENCHMARK(BM_terrain_setup_scripted_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Texture binds that get past the binding cache, counted on their way to GL.
extern "C" void glBindTexture(GLenum target, GLuint name)
{
  static auto real = reinterpret_cast<void (*)(GLenum, GLuint)>(dlsym(RTLD_NEXT, "glBindTexture"));
  ++now.textures;
  real(target, name);
}
