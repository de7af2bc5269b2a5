/*
 * Checks the parts of the OpenGL probe that work on plain strings and numbers, so no context is
 * needed. Version strings are parsed to numbers, and these together with the extension list set
 * the capability flags. A second step then clears flags whose base feature is absent. The lookup
 * order for entry points is walked with a fake loader that records which names it was asked for.
 * Token names are checked last.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ogl/gl_ext_probe.h"
#include "ogl/gl_proc_address.h"
#include "ogl/gl_token_name.h"

namespace {

// The expected number is major * 100 + minor * 10, so version 2.1 is 210 and GLSL 1.20 is 120.
struct version_case {
  const char* text;
  int number;
};

TEST(GlVersionParse, ReadsMajorMinorOrKnownPrefixes)
{
  // Text after the minor number is ignored. Where no minor number can be read, as in "1.x", and
  // for empty, unknown or null text, the result is the lowest version, 100.
  const version_case cases[] = {
      {"2.1 Mesa 7.0", 210}, {"4.5 (Compatibility Profile) Mesa 22.3.6", 450}, {"1.5.0", 150},
      {"1.3", 130},  // "%d.%d" parses it: 130 either way
      {"1.3x", 130}, {"1.", 100},  // one number only: prefix table, no match
      {"1.4-", 140}, {"1.x", 100}, {"2.0", 200}, {"abc", 100}, {"", 100}, {nullptr, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(OGL_parse_gl_version(c.text), c.number) << (c.text ? c.text : "(null)");
}

// Newer versions such as 1.30 and 4.60 report 100 just like unreadable text, so a result of 100
// does not mean an old driver.
TEST(GlslVersionParse, OnlyTheTwoOldVersionsCount)
{
  const version_case cases[] = {{"1.10", 110}, {"1.20 NVIDIA", 120}, {"1.30", 100},
                                {"4.60", 100}, {"1.1", 100},         {nullptr, 100}};
  for (const auto& c : cases) EXPECT_EQ(OGL_parse_glsl_version(c.text), c.number) << (c.text ? c.text : "(null)");
}

TEST(ExtensionSearch, IsAPlainSubstringSearch)
{
  // A longer name in the list satisfies a search for its beginning: GL_ARB_shadow is found inside
  // GL_ARB_shadow_ambient. The reverse fails, since the list must contain the whole name that is
  // sought.
  EXPECT_TRUE(OGL_has_extension("GL_A GL_ARB_shadow_ambient GL_B", "GL_ARB_shadow"));
  EXPECT_TRUE(OGL_has_extension("GL_EXT_gpu_shader4", "GL_EXT_gpu_shader4"));
  EXPECT_FALSE(OGL_has_extension("GL_EXT_gpu_shader", "GL_EXT_gpu_shader4"));
  EXPECT_FALSE(OGL_has_extension(nullptr, "GL_ARB_shadow"));
}

TEST(Capabilities, VersionTwoOneSetsTheChainButNotExtensionOnlyFlags)
{
  OGL_extensions e;
  // The extension list is empty, so each flag set here comes from the version number alone.
  OGL_set_capabilities(e, 210, "");
  // Pointers to members let one loop check many flags of the same record.
  for (int OGL_extensions::*m :
       {&OGL_extensions::multitex_avail, &OGL_extensions::tex_clamp_avail, &OGL_extensions::add_env_avail,
        &OGL_extensions::combine_avail, &OGL_extensions::stencil_separate_avail, &OGL_extensions::tex_comp_avail,
        &OGL_extensions::vbo_avail, &OGL_extensions::pbo_avail, &OGL_extensions::automini_avail,
        &OGL_extensions::fsaa_avail, &OGL_extensions::sprites_avail, &OGL_extensions::depth_tex_avail,
        &OGL_extensions::occlude_avail, &OGL_extensions::shad_objs_avail, &OGL_extensions::vshader_avail,
        &OGL_extensions::fshader_avail, &OGL_extensions::glsl_avail, &OGL_extensions::sblendf_avail,
        &OGL_extensions::sblende_avail, &OGL_extensions::drawbuf_avail, &OGL_extensions::non_pots_avail})
    EXPECT_EQ(e.*m, 1);
  // These flags stay 0 at version 2.1 until an extension name raises them.
  for (int OGL_extensions::*m :
       {&OGL_extensions::gpu_shad4_avail, &OGL_extensions::buniform_avail, &OGL_extensions::aniso_avail,
        &OGL_extensions::dis_fog_avail, &OGL_extensions::stencil_two_side_avail, &OGL_extensions::vprog_avail,
        &OGL_extensions::fprog_avail, &OGL_extensions::framebuf_avail, &OGL_extensions::instance_avail,
        &OGL_extensions::gshader_avail, &OGL_extensions::texture_rg})
    EXPECT_EQ(e.*m, 0);
}

struct ext_case {
  const char* extensions;
  int OGL_extensions::*member;
  int expected;
};

TEST(Capabilities, OldDriversDependOnExtensionNames)
{
  const ext_case cases[] = {
      {"GL_SGIS_texture_edge_clamp", &OGL_extensions::tex_clamp_avail, 1},
      {"GL_ARB_depth_texture", &OGL_extensions::depth_tex_avail, 0},  // needs GL_ARB_shadow too
      {"GL_ARB_depth_texture GL_ARB_shadow", &OGL_extensions::depth_tex_avail, 1},
      {"GL_EXT_geometry_shader4", &OGL_extensions::gshader_avail, 1},
      {"GL_ARB_framebuffer_object", &OGL_extensions::framebuf_avail, 1},
      {"GL_ARB_framebuffer_object", &OGL_extensions::frameblit_avail, 1},
      {"GL_EXT_framebuffer_object", &OGL_extensions::frameblit_avail, 0},
      {"GL_EXT_framebuffer_sRGB", &OGL_extensions::framebuffer_srgb, 1},
      {"GL_NV_fog_distance", &OGL_extensions::dis_fog_avail, 1},
      {"GL_ARB_vertex_program", &OGL_extensions::vprog_avail, 1},
      {"GL_ARB_texture_rg", &OGL_extensions::texture_rg, 1},
      {"", &OGL_extensions::stencil_separate_avail, 0},
  };
  for (const auto& c : cases) {
    OGL_extensions e;
    // Version 1.1 is too old to set the flags under test, so the extension names decide. The
    // record is new for each case, which keeps a flag from one case out of the next.
    OGL_set_capabilities(e, 110, c.extensions);
    EXPECT_EQ(e.*c.member, c.expected) << c.extensions;
  }
}

// Geometry stages use the extension's GLSL form: a core 4.5 driver that does
// not name the extension has none for us.
TEST(Capabilities, GeometryStagesNeedTheExtensionByName)
{
  OGL_extensions e;
  OGL_set_capabilities(e, 450, "GL_ARB_shading_language_100");
  EXPECT_EQ(e.gshader_avail, 0);
  // The same record is used again: adding the extension's name is the one change that matters, and
  // it raises the flag from 0 to 1.
  OGL_set_capabilities(e, 450, "GL_ARB_geometry_shader4");
  EXPECT_EQ(e.gshader_avail, 1);
}

TEST(Capabilities, DependenciesClearWhatLacksItsBase)
{
  OGL_extensions e;
  OGL_set_capabilities(e, 110, "GL_ARB_fragment_program GL_ARB_vertex_shader GL_ARB_fragment_shader "
                               "GL_ARB_shading_language_100 GL_EXT_geometry_shader4");
  // The flags are first set from the names and then cut back here. Neither vertex programs nor
  // shader objects are named, so fragment programs, all three shader stages and GLSL itself must
  // fall.
  OGL_apply_dependencies(e);
  EXPECT_EQ(e.fprog_avail, 0);  // no vertex programs
  EXPECT_EQ(e.vshader_avail, 0);  // no shader objects
  EXPECT_EQ(e.fshader_avail, 0);
  EXPECT_EQ(e.gshader_avail, 0);
  EXPECT_EQ(e.glsl_avail, 0);
}

TEST(Capabilities, ConstructorStartsOnlyThreeFlagsSet)
{
  OGL_extensions e;
  EXPECT_EQ(e.threaded_avail, 1);
  EXPECT_EQ(e.idx_in_vram, 1);
  EXPECT_EQ(e.subtex_avail, 1);
  EXPECT_EQ(e.vbo_avail, 0);
  // Entry points start as null until a probe loads them.
  EXPECT_EQ(e.glBindBufferARB, nullptr);
  EXPECT_EQ(e.glStencilMaskSeparate, nullptr);
}

// A fake loader that knows some names, to walk the lookup order.
struct fake_loader {
  std::map<std::string, int> known;  // name -> tag
  bool everything = false;           // answers unknown names with stubs too
  // Each requested name is added, followed by a space, so a test can compare the whole order of
  // lookups. It is mutable because lookup() is const.
  mutable std::string asked;

  ogl_proc lookup(const char* name) const
  {
    asked += std::string(name) + " ";
    auto it = known.find(name);
    // The tag is turned into a pointer just to be compared later; it must never be called.
    if (it != known.end()) return reinterpret_cast<ogl_proc>(static_cast<intptr_t>(it->second));
    // 999 marks a stub, the answer of a loader that returns an address for names it does not know.
    return everything ? reinterpret_cast<ogl_proc>(intptr_t{999}) : nullptr;
  }
  // Runs the real lookup on the fake loader and turns the pointer back into its tag. A result of 0
  // means that nothing was found.
  intptr_t find(const char* name, bool answers_everything) const
  {
    return reinterpret_cast<intptr_t>(
        OGL_lookup_proc(name, [this](const char* n) { return lookup(n); }, answers_everything));
  }
};

TEST(ProcLookup, PrefersArbFormAndFallsBackToCore)
{
  fake_loader l;
  l.known = {{"glBindBuffer", 1}, {"glBlitFramebufferARB", 2}, {"glBlitFramebufferEXT", 3}, {"glFoo", 4}};
  // The loader has no name with the ARB suffix, so the lookup drops the suffix and finds tag 1.
  EXPECT_EQ(l.find("glBindBufferARB", false), 1);
  // Both suffixed forms are known here. The ARB form, tag 2, is taken although the EXT form was
  // requested.
  EXPECT_EQ(l.find("glBlitFramebufferEXT", false), 2);
  EXPECT_EQ(l.find("glFooEXT", false), 4);  // no ARB form, no EXT form: core
  EXPECT_EQ(l.find("glMissingARB", false), 0);
  EXPECT_EQ(l.find("glMissing", false), 0);  // no suffix: no fallback
  // The record is cleared so that it holds the next lookup alone. A name without a suffix must be
  // asked for once.
  l.asked.clear();
  l.find("glStencilOpSeparate", false);
  EXPECT_EQ(l.asked, "glStencilOpSeparate ");
}

TEST(ProcLookup, StubMakingLoaderKeepsTheAdvertisedName)
{
  // Every name "exists" there, so a guessed ARB form would be a dead stub.
  fake_loader l;
  l.known = {{"glBlitFramebufferEXT", 3}};
  l.everything = true;
  // Passing true says that a non-null answer proves nothing, so the given name is asked for first
  // and no ARB form is tried.
  EXPECT_EQ(l.find("glBlitFramebufferEXT", true), 3);
  EXPECT_EQ(l.asked, "glBlitFramebufferEXT ");
}

TEST(TokenName, NamesKnownValuesAndHexForOthers)
{
  EXPECT_EQ(OGL_get_token_name(36054), "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT");
  // Several GL constants share the value 0; the table settles on this one.
  EXPECT_EQ(OGL_get_token_name(0), "GL_POINTS");
  EXPECT_EQ(OGL_get_token_name(GL_RGBA_INTEGER_MODE_EXT), "GL_RGBA_INTEGER_MODE_EXT");
  EXPECT_EQ(OGL_get_token_name(GL_RG32UI), "GL_RG32UI");
  // 4660 is 0x1234. Unknown values are padded to eight digits and written in lower case.
  EXPECT_EQ(OGL_get_token_name(4660), "0x00001234");
  EXPECT_EQ(OGL_get_token_name(0xDEADBEEF), "0xdeadbeef");
}

}  // namespace
