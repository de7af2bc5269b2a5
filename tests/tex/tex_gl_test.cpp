// Textures under a real GL context: the binding cache, a PNG loaded through
// the manager and drawn, the placeholder, and a load on a worker thread
// with its own shared context whose released name dies on the main thread.
#include "support/gl_full_quad.h"
#include "support/gl_test_context.h"

#include <GL/glext.h>

#include <thread>

#include "ogl/gl_ext.h"
#include "ogl/gl_ext_probe.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "render/reno.h"
#include "tex/dds_write.h"
#include "tex/tex_bind.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

#include "utl/stats.h"

namespace {

using rgba = std::array<unsigned char, 4>;

// Asks GL itself, not the binding cache, and for the active texture unit only.
GLint bound_2d()
{
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  return name;
}

GLint env_mode()
{
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  return mode;
}

// Gives each test a context, an empty binding cache and a temporary folder as app_path. The
// context may be missing, in which case SetUp stops early.
class tex_gl_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    // The cache may still remember names from an earlier test and would then skip binds that this
    // context needs.
    TEX_reset_bind();
    saved_app_path = app_path;
    app_path = dir.str();
    glViewport(0, 0, gl->width(), gl->height());
  }
  void TearDown() override
  {
    // Without a context SetUp never saved the path, and restoring it would overwrite app_path with
    // an empty string.
    if (gl) app_path = saved_app_path;
    gl_probed_test::TearDown();
  }
  // Four quadrants as seen on screen: top left red, top right green,
  // bottom left blue, bottom right white.
  void write_quadrants(const std::string& rel) const
  {
    test_image img(4, 4, 3);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        uint8_t* p = img.at(x, y);
        // Image rows count from the top, so y below 2 is the upper half on screen.
        const bool top = y < 2, left = x < 2;
        if (top && left) p[0] = 255;
        if (top && !left) p[1] = 255;
        if (!top && left) p[2] = 255;
        if (!top && !left) p[0] = p[1] = p[2] = 255;
      }
    write_test_png(dir.path() / rel, img);
  }
  void write_plain(const std::string& rel, uint8_t r, uint8_t g, uint8_t b) const
  {
    test_image img(2, 2, 3);
    for (int i = 0; i < 4; ++i) {
      img.pixels[i * 3] = r;
      img.pixels[i * 3 + 1] = g;
      img.pixels[i * 3 + 2] = b;
    }
    write_test_png(dir.path() / rel, img);
  }
  // The slot's texture over the whole buffer.
  void draw_slot(int slot) const
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    // Mode 0 multiplies the texture by this colour, so white lets the texels through unchanged.
    // Lighting and blending are off for the same reason.
    glColor4f(1, 1, 1, 1);
    tman.bind_ref(slot, 0, 0);
    draw_full_viewport_quad();
    glFinish();
  }
  // Takes fractions of the buffer from its lower left corner, so (0.25, 0.75) is in the upper left
  // quadrant. They must stay below 1 to hit a pixel.
  rgba at(float fx, float fy) const
  {
    return gl->pixel(static_cast<int>(fx * gl->width()), static_cast<int>(fy * gl->height()));
  }
  temp_dir dir;
  std::string saved_app_path;
};

TEST_F(tex_gl_test, cached_binds_skip_gl_until_reset)
{
  GLuint names[2];
  glGenTextures(2, names);
  TEX_bind_ref(static_cast<int>(names[0]), 0, 0, GL_TEXTURE_2D);
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[0]));
  glBindTexture(GL_TEXTURE_2D, names[1]);  // behind the cache's back
  // Name and mode equal what the cache remembers, so no GL call is made and the texture bound
  // directly stays. This is why code that binds past the cache has to reset it.
  TEX_bind_ref(static_cast<int>(names[0]), 0, GL_MODULATE, GL_TEXTURE_2D);  // mode 0 is GL_MODULATE
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[1]));
  TEX_reset_bind();
  TEX_bind_ref(static_cast<int>(names[0]), 0, 0, GL_TEXTURE_2D);
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[0]));

  // Bind only leaves the environment; a real mode then sets it.
  TEX_bind_ref(static_cast<int>(names[1]), 0, GL_REPLACE, GL_TEXTURE_2D);
  TEX_bind_ref(static_cast<int>(names[0]), 0, tex_mode_bind_only, GL_TEXTURE_2D);
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[0]));
  EXPECT_EQ(env_mode(), GL_REPLACE);
  // The remembered mode must still match GL, or a later request for GL_REPLACE would be skipped or
  // repeated wrongly.
  EXPECT_EQ(o_mod[0], GL_REPLACE);

  // Another unit: bound there, unit 0 active again.
  TEX_bind_ref(static_cast<int>(names[1]), 2, GL_DECAL, GL_TEXTURE_2D);
  // Code that calls GL directly expects unit 0, so a bind on another unit has to switch back.
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0);
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[0]));
  // Queries answer for the active unit, so unit 2 must be selected to look at it, and unit 0 again
  // afterwards.
  glActiveTexture(GL_TEXTURE2);
  EXPECT_EQ(bound_2d(), static_cast<GLint>(names[1]));
  EXPECT_EQ(env_mode(), GL_DECAL);
  glActiveTexture(GL_TEXTURE0);
  glDeleteTextures(2, names);
}

TEST_F(tex_gl_test, combiner_scale_goes_back_to_one_and_kill_tex_redirects)
{
  if (!glExt.combine_avail) GTEST_SKIP() << "no texture combiners";
  // Mode 5 sets up a combiner that multiplies colour by 4. The name 5 was never generated; binding
  // creates it.
  TEX_bind_ref(5, 0, 5, GL_TEXTURE_2D);
  GLfloat scale = 0;
  glGetTexEnvfv(GL_TEXTURE_ENV, GL_RGB_SCALE, &scale);
  EXPECT_EQ(scale, 4.0f);
  EXPECT_EQ(env_mode(), GL_COMBINE);
  TEX_bind_ref(5, 0, 21, GL_TEXTURE_2D);
  glGetTexEnvfv(GL_TEXTURE_ENV, GL_RGB_SCALE, &scale);
  // The scale is part of the unit's state and survives a change of mode. Left at 4 it would
  // brighten whatever is drawn next.
  EXPECT_EQ(scale, 1.0f);
  GLint func = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_COMBINE_RGB, &func);
  EXPECT_EQ(func, GL_MODULATE);

  // While this switch is on, name 57 is replaced by 3, but 1020 is bound as asked. It is a global
  // and is turned off again at the end.
  gKillTex.value = 1.0f;
  TEX_bind_ref(57, 0, 0, GL_TEXTURE_2D);
  EXPECT_EQ(bound_2d(), 3);
  TEX_bind_ref(1020, 0, 0, GL_TEXTURE_2D);
  EXPECT_EQ(bound_2d(), 1020);
  gKillTex.value = 0.0f;
}

TEST_F(tex_gl_test, png_through_the_manager_draws_and_missing_one_draws_placeholder)
{
  tman.TEX_init();
  EXPECT_EQ(tman.gl_name(tman_placeholder_slot), tex_placeholder_name);
  std::filesystem::create_directories(dir.path() / "pics");
  write_quadrants("pics/quad.png");
  constexpr int slot = 900, flags = 0x40 | 0x400 | 1;  // nearest, clamped, RGB
  // The extension is not the file's: the loader finds the .png beside it.
  ASSERT_EQ(tman.load_texture(tex_fail_quiet, slot, flags, tex_load_now, "pics/quad.dds"), slot);
  EXPECT_FLOAT_EQ(tman.tex_dx_tot(slot), 4.0f);
  EXPECT_GT(tman.tex_vram(slot), 0);
  draw_slot(slot);
  // Four different corners show up a flip, a mirrored picture and swapped colour channels alike.
  EXPECT_EQ(at(0.25f, 0.75f), (rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(0.75f, 0.75f), (rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(0.25f, 0.25f), (rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(0.75f, 0.25f), (rgba{255, 255, 255, 255}));

  // A failed load returns 0 and raises the installation flag, yet the slot stays usable and draws
  // the placeholder's grey.
  ASSERT_EQ(tman.load_texture(tex_fail_instl, slot + 1, flags, tex_load_now, "pics/none.png"), 0);
  EXPECT_TRUE(tman.has_instl_load_fail());
  draw_slot(slot + 1);
  EXPECT_EQ(at(0.5f, 0.5f), (rgba{130, 130, 130, 255}));
}

TEST_F(tex_gl_test, dds_chain_loads_from_the_level_the_setting_asks_for)
{
  if (!glExt.tex_comp_avail) GTEST_SKIP() << "no S3TC";
  tman.TEX_init();
  std::filesystem::create_directories(dir.path() / "pics");
  std::vector<unsigned char> red(16 * 16 * 3);
  for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
  ASSERT_TRUE(TEX_save_dds(dir.str() + "pics/red.dds", red.data(), TEX_image_desc{GL_RGB, 16, 16, 0, 0}));
  const int saved = reno.tex_res;
  // The setting is read during the load: 16 texels across become 16 / 4 = 4, which the width check
  // below relies on.
  reno.tex_res = 3;  // a quarter
  constexpr int slot = 910;
  // Only red.dds was written to the folder, so the request for a .png has to find the .dds beside
  // it.
  ASSERT_EQ(tman.load_texture(tex_fail_quiet, slot, 0x20 | 1, tex_load_now, "pics/red.png"), slot);
  reno.tex_res = saved;
  EXPECT_EQ(tman.tex_mode(slot), static_cast<unsigned>(GL_COMPRESSED_RGB_S3TC_DXT1_EXT));
  EXPECT_FLOAT_EQ(tman.tex_dx_tot(slot), 4.0f);
  EXPECT_FALSE(tman.tex_err(slot));
  draw_slot(slot);
  EXPECT_EQ(at(0.5f, 0.5f), (rgba{255, 0, 0, 255}));
}

// Runs fn on a new thread whose current context shares objects with the
// test's; false when the GL offers no such context.
template <class F>
bool on_loader_thread(const gl_test_context& main, F fn)
{
  using create_context_fn = GLXContext (*)(Display*, GLXFBConfigSGIX, int, GLXContext, Bool);
  using create_pbuffer_fn = GLXPbufferSGIX (*)(Display*, GLXFBConfigSGIX, unsigned, unsigned, int*);
  using destroy_pbuffer_fn = void (*)(Display*, GLXPbufferSGIX);
  auto proc = [](const char* n) { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(n)); };
  auto create_context = reinterpret_cast<create_context_fn>(proc("glXCreateContextWithConfigSGIX"));
  auto create_pbuffer = reinterpret_cast<create_pbuffer_fn>(proc("glXCreateGLXPbufferSGIX"));
  auto destroy_pbuffer = reinterpret_cast<destroy_pbuffer_fn>(proc("glXDestroyGLXPbufferSGIX"));
  // A GL library may hand out an address for a function it does not really support, so the worker
  // tests the created objects as well.
  if (!create_context || !create_pbuffer || !destroy_pbuffer) return false;
  bool ran = false;
  std::thread worker([&] {
    Display* dpy = main.display();
    int attributes[] = {None};
    // A context needs a drawable to become current. This small off-screen one serves that purpose,
    // leaving the test's own surface to the main thread.
    GLXPbufferSGIX pbuffer = create_pbuffer(dpy, main.config(), 16, 16, attributes);
    GLXContext ctx = create_context(dpy, main.config(), GLX_RGBA_TYPE_SGIX, main.context(), True);
    if (pbuffer && ctx && glXMakeCurrent(dpy, pbuffer, ctx)) {
      fn();
      ran = true;
      // The context is released from the thread before it and its drawable are destroyed.
      glXMakeCurrent(dpy, None, nullptr);
    }
    if (ctx) glXDestroyContext(dpy, ctx);
    if (pbuffer) destroy_pbuffer(dpy, pbuffer);
  });
  // Waiting here keeps the captured references valid and makes it correct to read ran without a
  // lock.
  worker.join();
  return ran;
}

TEST_F(tex_gl_test, worker_loads_and_main_thread_deletes_the_old_name)
{
  THREAD_init();
  tman.TEX_init();
  std::filesystem::create_directories(dir.path() / "objects");
  write_plain("objects/paint.png", 255, 0, 0);
  // Loading later creates the object without uploading, which leaves the upload to the worker's
  // load call.
  TEX_obj* tex = tman.load_texture_obj(tex_fail_scene, 0x40 | 1, tex_load_later, "objects/paint.png");
  ASSERT_NE(tex, nullptr);
  // -1 stands for a load that never ran.
  int result = -1;
  if (!on_loader_thread(*gl, [&] { result = tex->load(); })) GTEST_SKIP() << "no shared loader context";
  ASSERT_EQ(result, 1);
  const unsigned first = tex->gl_id.load();
  ASSERT_NE(first, 0u);
  // The main context never uploaded this texture; it can draw it because the two contexts share
  // their objects.
  draw_slot(tex->slot);
  EXPECT_EQ(at(0.5f, 0.5f), (rgba{255, 0, 0, 255}));

  // A reload on the worker uploads into a new name; the old one stays
  // valid for the main thread until its next frame deletes it.
  write_plain("objects/paint.png", 0, 255, 0);
  // The first call has shown that a shared context can be made, so failing here is an error and
  // not a reason to skip.
  ASSERT_TRUE(on_loader_thread(*gl, [&] { result = tex->load(); }));
  const unsigned second = tex->gl_id.load();
  EXPECT_NE(second, first);
  // The worker must not delete the name itself, because the main thread could still be drawing
  // with it.
  EXPECT_TRUE(glIsTexture(first));
  TEX_obj::delete_some_texes();
  EXPECT_FALSE(glIsTexture(first));
  draw_slot(tex->slot);
  EXPECT_EQ(at(0.5f, 0.5f), (rgba{0, 255, 0, 255}));

  // Its last release on a worker queues the name too.
  ASSERT_TRUE(on_loader_thread(*gl, [&] { tex->release_kill(); }));
  EXPECT_TRUE(glIsTexture(second));
  // The object may be gone after its last release, so the checks use the saved name and no longer
  // touch tex.
  TEX_obj::delete_some_texes();
  EXPECT_FALSE(glIsTexture(second));
}

}  // namespace
