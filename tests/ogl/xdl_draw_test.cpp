// Display lists built on a worker thread, packed into buffer objects or
// memory, drawn and read back.
#include <GL/gl.h>
#include <GL/glext.h>

#include <thread>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "ogl/ogl_xdl_stats.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"

namespace {

class xdl_gl : public gl_probed_test, public ::testing::WithParamInterface<xdl_storage_option> {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
  }
};

// Left half red (a strip, 4 vertices), right half green (a fan), colours
// per vertex, both in one indexed triangle list.
xdl* build_halves(xdl_storage_option storage)
{
  xdl_group* g = xdl_allocate_group(storage);
  xdl* list = xdl_allocate(g, GL_TRIANGLES, 0, 1, 0, 0, 0);
  const float left[] = {-1, -1, 0, -1, 1, 0, 0, -1, 0, 0, 1, 0};
  const float right[] = {0, -1, 0, 1, -1, 0, 1, 1, 0, 0, 1, 0};
  const float red[] = {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
  const float green[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  xdl_add_command(list, GL_TRIANGLE_STRIP, 4, left, nullptr, red, nullptr, nullptr);
  xdl_add_command(list, GL_TRIANGLE_FAN, 4, right, nullptr, green, nullptr, nullptr);
  xdl_finish(list, nullptr);
  return list;
}

TEST_P(xdl_gl, ListBuiltOnWorkerDraws)
{
  xdl* list = nullptr;
  std::thread worker([&] { list = build_halves(GetParam()); });  // building needs no OpenGL
  worker.join();
  ASSERT_EQ(xdl_finalize_group(list->group), list->group);
  EXPECT_EQ(list->group->vertices.buffer_name != 0, GetParam() != xdl_storage_sys);

  const float tris_before = static_cast<float>(ren.tris_this_frame);
  const float verts_before = num_xdl_vert.value;
  xdl_texmap(0, 0, 1);
  xdl_draw(list, 0.5f);  // half the indices: the strip only
  EXPECT_EQ(gl->pixel(16, 32)[0], 255);
  EXPECT_EQ(gl->pixel(48, 32)[1], 0);
  EXPECT_EQ(num_xdl_vert.value, verts_before + 12);
  EXPECT_EQ(ren.tris_this_frame, tris_before + 4);

  xdl_redraw(list, 0);
  const auto left = gl->pixel(16, 32), right = gl->pixel(48, 32);
  EXPECT_EQ(left[0], 255);
  EXPECT_EQ(left[1], 0);
  EXPECT_EQ(right[0], 0);
  EXPECT_EQ(right[1], 255);

  xdl_texmap(0, 0, 0);  // colours off: drawn in the current colour
  glColor4f(0, 0, 1, 1);
  xdl_draw(list, 0);
  EXPECT_EQ(gl->pixel(16, 32)[2], 255);
  EXPECT_EQ(gl->pixel(16, 32)[0], 0);
  xdl_destroy(list);
}

INSTANTIATE_TEST_SUITE_P(Storage, xdl_gl, ::testing::Values(xdl_storage_sys, xdl_storage_agp, xdl_storage_vram));

GLuint last_real_bind = 0;

// A destroyed group's buffer names leave the bind cache: the driver may
// hand a freed name out again, and its next bind must then really happen.
TEST_F(xdl_gl, DestroyedBufferLeavesBindCache)
{
  xdl* list = build_halves(xdl_storage_vram);
  xdl_finalize_group(list->group);
  const GLuint old_name = list->group->vertices.buffer_name;
  xdl_draw(list, 0);
  xdl_destroy(list);
  const ogl_state_calls real = ogl_state_gl;
  static void (*real_bind)(GLenum, GLuint) = real.bind_buffer;
  real_bind = real.bind_buffer;
  ogl_state_gl.bind_buffer = [](GLenum target, GLuint name) {
    last_real_bind = name;
    real_bind(target, name);
  };
  last_real_bind = 0;
  OGL_bind_vbo(old_name);
  EXPECT_EQ(last_real_bind, old_name);
  OGL_delete_vbos(1, &old_name);
  ogl_state_gl = real;
}

TEST_F(xdl_gl, FailedMapIsCrashAlert)
{
  xdl* list = build_halves(xdl_storage_vram);
  xdl_finalize_group(list->group);
  const auto real_map = glExt.glMapBufferARB;
  glExt.glMapBufferARB = [](GLenum, GLenum) -> void* { return nullptr; };
  alert_catcher catcher;
  try {
    xdl_process(nullptr, list, [](float*, int, int, int, void*) {}, nullptr);
    ADD_FAILURE() << "no alert";
  } catch (const alert_catcher::fatal& f) {
    EXPECT_EQ(f.message.kind, t_crash);
    EXPECT_EQ(f.message.lines[0], "Zarvex has run out of video card memory.");
  }
  glExt.glMapBufferARB = real_map;
  xdl_destroy(list);
}

TEST_F(xdl_gl, ProcessChangesMappedData)
{
  xdl* list = build_halves(xdl_storage_vram);
  xdl_finalize_group(list->group);
  xdl_draw(list, 0);  // the cache now holds the group's buffers
  // Moves every vertex right by 2: the whole square leaves the view.
  auto shift = [](float* first, int count, int stride, int kind, void*) {
    if (kind == 0)
      for (int v = 0; v < count; ++v) first[v * stride] += 2.0f;
  };
  xdl_process(nullptr, list, shift, nullptr);
  EXPECT_TRUE(list->group->vertices.is_mapped());
  xdl_process(list, nullptr, shift, nullptr);
  EXPECT_FALSE(list->group->vertices.is_mapped());
  glClear(GL_COLOR_BUFFER_BIT);
  xdl_texmap(0, 0, 1);
  xdl_draw(list, 0);
  EXPECT_EQ(gl->pixel(16, 32)[0], 0);
  EXPECT_EQ(gl->pixel(48, 32)[1], 0);
  xdl_destroy(list);
}

}  // namespace
