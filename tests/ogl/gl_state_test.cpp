/*
 * Checks which OpenGL calls the state cache sends on and which it drops. The fixture replaces the
 * cache's table of OpenGL functions with fakes that write state changes as text to a shared list;
 * a test makes requests, then takes the list and compares it, in order, with the calls it expects.
 * Taking empties the list, so a comparison covers just the requests since the last take. The last
 * test runs on a real context instead and asks OpenGL itself what is bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "render/reno.h"
#include "support/gl_test_context.h"

namespace {

// Every OpenGL call of the caches, as text, with a fake OpenGL state
// behind the reads.
std::vector<std::string> calls;
// The answers of the fake state read. The fake enable and disable do not update them, so after its
// first read the cache has to rely on its own memory.
bool enabled_blend = false, enabled_depth = false, enabled_tex = false;

std::string hex(unsigned v) { return std::to_string(v); }

class StateCache : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = ogl_state_gl;
    saved_units = reno.num_tex_units;
    reno.num_tex_units = 4;
    // The cache changes this global, so each test has to start from the same count: a first
    // request for 2 units is a step from 1 to 2.
    num_units = 1;
    calls.clear();
    enabled_blend = enabled_depth = enabled_tex = false;
    OGL_state_reset_for_tests();
    ogl_state_gl = {
        [](GLenum c) { calls.push_back("enable " + hex(c)); },
        [](GLenum c) { calls.push_back("disable " + hex(c)); },
        [](GLenum c) -> GLboolean {
          if (c == GL_BLEND) return enabled_blend;
          if (c == GL_DEPTH_TEST) return enabled_depth;
          if (c == GL_TEXTURE_2D) return enabled_tex;
          return GL_FALSE;
        },
        [](GLboolean m) { calls.push_back(m ? "depthmask on" : "depthmask off"); },
        [](GLenum u) { calls.push_back("active " + hex(u - GL_TEXTURE0)); },
        [](GLenum u) { calls.push_back("client " + hex(u - GL_TEXTURE0)); },
        [](GLenum a) { calls.push_back("enable array " + hex(a)); },
        [](GLenum a) { calls.push_back("disable array " + hex(a)); },
        [](GLenum t, GLuint n) { calls.push_back((t == GL_ARRAY_BUFFER ? "bind " : "bind ind ") + hex(n)); },
        [](GLsizei count, const GLuint* names) {
          for (GLsizei i = 0; i < count; ++i) calls.push_back("delete " + hex(names[i]));
        },
    };
  }
  void TearDown() override
  {
    // The table and the cache are both global. Without the reset a later test would start from
    // states that only the fakes were told about.
    ogl_state_gl = saved;
    reno.num_tex_units = saved_units;
    OGL_state_reset_for_tests();
  }

  // The calls since the last take.
  std::vector<std::string> take()
  {
    auto out = calls;
    calls.clear();
    return out;
  }

  ogl_state_calls saved;
  int saved_units = 0;
};

using list = std::vector<std::string>;
const std::string blend = hex(GL_BLEND), alpha = hex(GL_ALPHA_TEST), depth = hex(GL_DEPTH_TEST),
                  fog = hex(GL_FOG), tex = hex(GL_TEXTURE_2D), lighting = hex(GL_LIGHTING), light0 = hex(GL_LIGHT0);

TEST_F(StateCache, RepeatedRequestsMakeNoCalls)
{
  // The arguments are fog, texture units, lighting, alpha mode, depth test and depth writes. For
  // fog, lighting and the two depth arguments 0 means on and 1 means off.
  OGL_setstate(1, 1, 1, 1, 1, 1);
  take();
  OGL_setstate(1, 1, 1, 1, 1, 1);
  OGL_setstate_alpha(1);
  OGL_setstate_depth(1, 1);
  OGL_setstate(1, 9, 1, 1, 1, 1);  // more units than the 4 there are
  take();
  // The count is compared after capping: 9 became 4 the first time, so asking for 9 again changes
  // nothing.
  OGL_setstate(1, 9, 1, 1, 1, 1);
  EXPECT_EQ(take(), list{});
}

TEST_F(StateCache, FirstUseReadsOpenGlAndDepthWritesStartOff)
{
  // Set before the first request, because the cache asks OpenGL for a state it does not know yet.
  // Had it assumed off, an enable would show up here.
  enabled_depth = true;
  OGL_setstate(1, 0, 1, 0, 0, 1);  // depth test on: already on; writes off: already off
  EXPECT_EQ(take(), list{});
  OGL_setstate_depth(0, 0);
  EXPECT_EQ(take(), list{"depthmask on"});
}

TEST_F(StateCache, AlphaModesSwitchOnlyWhatChanges)
{
  // Mode 1 is blending alone, 2 the alpha test alone and 3 both, so 1 to 3 adds the alpha test and
  // 3 to 2 drops blending.
  OGL_setstate_alpha(1);
  EXPECT_EQ(take(), list{"enable " + blend});
  OGL_setstate_alpha(3);
  EXPECT_EQ(take(), list{"enable " + alpha});
  OGL_setstate_alpha(2);
  EXPECT_EQ(take(), list{"disable " + blend});
  OGL_setstate_alpha(7);  // out of range: no calls, but both are now taken as off
  EXPECT_EQ(take(), list{});
  OGL_setstate_alpha(2);
  EXPECT_EQ(take(), list{"enable " + alpha});
}

TEST_F(StateCache, FogAndLightingFollowTheirModes)
{
  OGL_setstate(0, 0, 0, 0, 1, 1);
  EXPECT_EQ(take(), (list{"enable " + fog, "enable " + lighting, "enable " + light0}));
  OGL_setstate(1, 0, 1, 0, 1, 1);
  EXPECT_EQ(take(), (list{"disable " + fog, "disable " + lighting, "disable " + light0}));
}

TEST_F(StateCache, TextureUnits)
{
  OGL_setstate(1, 2, 1, 0, 1, 1);
  // One enable goes to the unit that is already active, then units 0 and 1 are each selected and
  // enabled. Unit 0 is selected last, so that later calls act on it.
  EXPECT_EQ(take(), (list{"enable " + tex, "active 0", "enable " + tex, "active 1", "enable " + tex, "active 0"}));
  OGL_setstate(1, 1, 1, 0, 1, 1);  // 2 -> 1: unit 1 off, unit 0 active again
  EXPECT_EQ(take(), (list{"enable " + tex, "active 1", "disable " + tex, "active 0"}));
  OGL_setstate(1, 0, 1, 0, 1, 1);  // 1 -> 0: only the active unit, no selection
  EXPECT_EQ(take(), list{"disable " + tex});
  EXPECT_EQ(num_units, 0);
  OGL_setstate(1, 12, 1, 0, 1, 1);  // capped at the 4 units there are
  EXPECT_EQ(num_units, 4);
  const list c = take();
  // The leading enable, a selection and an enable for each of 4 units, and the return to unit 0
  // make 10 calls.
  EXPECT_EQ(c.size(), 1u + 4 * 2 + 1);
  OGL_setstate(1, -3, 1, 0, 1, 1);  // negative behaves as 0
  EXPECT_EQ(num_units, 0);
}

TEST_F(StateCache, MoreThanEightUnitsEnablesOnlyEight)
{
  reno.num_tex_units = 16;
  OGL_setstate(1, 12, 1, 0, 1, 1);
  EXPECT_EQ(num_units, 12);
  const list c = take();
  EXPECT_EQ(c.back(), "active 0");
  // The 1 is the leading enable on the active unit and the 8 are the units selected after it,
  // although num_units says 12.
  EXPECT_EQ(std::count(c.begin(), c.end(), "enable " + tex), 1 + 8);
}

TEST_F(StateCache, ClientArrays)
{
  const std::string normals = hex(GL_NORMAL_ARRAY), colors = hex(GL_COLOR_ARRAY), coords = hex(GL_TEXTURE_COORD_ARRAY);
  // The arguments are normals, colours and a mask of the units with texture coordinates. Unit 0 is
  // current at the start, so its array needs no selection first; unit 1 does, and the return to 0
  // follows.
  OGL_setclientstate(1, 0, 0x23);  // units 0, 1 and 5; unit 5 does not exist
  EXPECT_EQ(take(), (list{"enable array " + normals, "enable array " + coords, "client 1", "enable array " + coords,
                          "client 0"}));
  OGL_setclientstate(1, 1, 0x03);  // unit 5 clear: cached as on, still no call
  EXPECT_EQ(take(), (list{"enable array " + colors, "client 0"}));
  OGL_setclientstate(0, 0, 0x00);
  EXPECT_EQ(take(), (list{"disable array " + normals, "disable array " + colors, "disable array " + coords,
                          "client 1", "disable array " + coords, "client 0"}));
}

TEST_F(StateCache, SameBufferBindsOnce)
{
  OGL_bind_vbo(5);
  OGL_bind_vbo(5);
  OGL_bind_vbo_ind(5);  // its own target and cache
  OGL_bind_vbo_ind(5);
  OGL_bind_vbo(0);
  EXPECT_EQ(take(), (list{"bind 5", "bind ind 5", "bind 0"}));
}

TEST_F(StateCache, DeletedBufferLeavesTheBindCache)
{
  OGL_bind_vbo(5);
  OGL_bind_vbo_ind(6);
  const GLuint names[] = {5, 6};
  // OpenGL drops the binding of a deleted buffer by itself. If the cache still held 5, the next
  // bind of 5 would be swallowed and no buffer would be bound.
  OGL_delete_vbos(2, names);
  // The name comes back from the next glGenBuffers: its bind must happen.
  OGL_bind_vbo(5);
  OGL_bind_vbo_ind(6);
  EXPECT_EQ(take(), (list{"bind 5", "bind ind 6", "delete 5", "delete 6", "bind 5", "bind ind 6"}));
}

// The same with real buffers: after a delete the reused name is bound.
TEST_F(gl_test, DeletedBufferNameIsBoundAgainWhenReused)
{
  OGL_extensions saved = glExt;
  glExt.init_extensions();
  // A binding remembered from before could match the new name and swallow the first bind.
  OGL_state_reset_for_tests();
  GLuint first = 0, second = 0;
  glExt.glGenBuffersARB(1, &first);
  OGL_bind_vbo(first);
  OGL_delete_vbos(1, &first);
  // The name just freed may be handed out again, which is the case of interest; the check below
  // holds for a different name too.
  glExt.glGenBuffersARB(1, &second);
  OGL_bind_vbo(second);
  GLint bound = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), second);
  OGL_delete_vbos(1, &second);
  OGL_state_reset_for_tests();
  glExt = saved;
}

}  // namespace
