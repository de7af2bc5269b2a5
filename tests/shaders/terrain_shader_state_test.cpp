// Standard shader definitions (order, printing, release) and the culling
// cache shared by the terrain shader and the passes that cull themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <vector>

#include "ogl/gl_state.h"
#include "shaders/std_shader.h"
#include "shaders/terrain_shader.h"
#include "tex/tex_obj.h"

namespace {

// The object starts with one reference, which belongs to the caller: a test either deletes it or
// lets a final release do so.
TEX_obj* named_tex(const char* name) { return new TEX_obj(0, 0, name, 0, tex_fail_quiet); }

struct FieldChange {
  const char* name;
  std::function<void(OGL_std_shader&)> change;
};

// Exactly one of a < b and b < a may hold. A field left out of the comparison would make both
// false, and an inconsistent one could make both true. The direction is left open, because texture
// fields are pointers and their order carries no meaning.
TEST(StdShaderOrder, AnyOneFieldDifferenceOrdersOneWayOnly)
{
  TEX_obj* tex = named_tex("normal.png");
  const std::vector<FieldChange> changes = {
      {"specular", [](auto& s) { s.specular = 0.5f; }},
      {"normal_tex", [tex](auto& s) { s.normal_tex = tex; }},
      {"two_sided", [](auto& s) { s.two_sided = 1; }},
      {"alpha_width", [](auto& s) { s.alpha.width[1] = 0.2f; }},
      {"decal2_last_key", [](auto& s) { s.decal2.a_k = 1.0f; }},
      {"decal1_tex", [tex](auto& s) { s.decal1.tex = tex; }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    // Both records are new for each case, so they differ in the one changed field and nothing
    // carries over.
    const OGL_std_shader a;
    OGL_std_shader b;
    c.change(b);
    EXPECT_NE(a < b, b < a);
  }
  delete tex;
}

TEST(StdShaderOrder, IdenticalDefinitionsAreNotLessWhateverTheirPadding)
{
  // Records built over memory of different contents: only the fields may
  // decide, or a copy would not find its original in a map.
  alignas(OGL_std_shader) unsigned char dirty[sizeof(OGL_std_shader)];
  alignas(OGL_std_shader) unsigned char clean[sizeof(OGL_std_shader)];
  std::memset(dirty, 0xAB, sizeof dirty);
  std::memset(clean, 0x00, sizeof clean);
  // Without parentheses after the type, new does not zero the storage first, so the padding can
  // keep the 0xAB and 0x00 bytes that the test relies on.
  auto* a = new (dirty) OGL_std_shader;
  auto* b = new (clean) OGL_std_shader;
  a->specular = b->specular = 0.25f;
  EXPECT_FALSE(*a < *b);
  EXPECT_FALSE(*b < *a);

  // The two equal records collapse into one entry; the default one, whose specular is not 0.25,
  // makes the second.
  std::set<OGL_std_shader> batches{*a, *b, OGL_std_shader{}};
  EXPECT_EQ(batches.size(), 2u);
}

TEST(StdShaderPrint, NamesBaseLitAndNormalMapWithNullForMissing)
{
  TEX_obj* base = named_tex("base.png");
  TEX_obj* normal = named_tex("normal.png");
  struct Case {
    const char* name;
    TEX_obj *base, *lit, *normal;
    const char* want;
  } cases[] = {
      {"no_lit", base, nullptr, normal, "base.png/null/normal.png"},
      {"none", nullptr, nullptr, nullptr, "null/null/null"},
      {"lit_only", nullptr, base, nullptr, "null/base.png/null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OGL_std_shader s;
    s.base_tex = c.base, s.lit_tex = c.lit, s.normal_tex = c.normal;
    s.decal1.tex = normal;  // decals are not printed
    std::ostringstream os;
    // The closing bar shows that nothing follows the third name and that the stream still accepts
    // output after a missing texture; streaming a null character pointer would have put it into a
    // failed state.
    os << s << '|';
    EXPECT_EQ(os.str(), std::string(c.want) + "|");
  }
  delete base;
  delete normal;
}

// Each texture starts at one reference and is retained once for every field that will name it,
// except last_ref. So base goes 1, 2, 1 and decal 1, 3, 1, while last_ref drops from 1 to 0 and is
// gone; the test must not touch or delete it afterwards.
TEST(StdShaderRelease, GivesBackOneReferencePerNamedTexture)
{
  TEX_obj* base = named_tex("base.png");
  TEX_obj* normal = named_tex("normal.png");
  TEX_obj* decal = named_tex("decal.png");
  TEX_obj* last_ref = named_tex("lit.png");
  base->retain();
  normal->retain();
  decal->retain(), decal->retain();
  const int before = TEX_obj::total_texes();

  OGL_std_shader s;
  s.base_tex = base, s.lit_tex = last_ref, s.normal_tex = normal;
  s.decal1.tex = s.decal2.tex = decal;  // both decals name one texture: two references
  s.release_texes();

  EXPECT_EQ(base->ref_count.load(), 1);
  EXPECT_EQ(normal->ref_count.load(), 1);
  EXPECT_EQ(decal->ref_count.load(), 1);
  EXPECT_EQ(TEX_obj::total_texes(), before - 1);  // the last reference deletes it
  // The pointers stay as they were, so s.lit_tex now points at a deleted object and s must not be
  // released or read through again.
  EXPECT_EQ(s.base_tex, base);                    // the owner clears the record

  OGL_std_shader cleared;
  cleared.release_texes();  // nothing named, nothing released

  delete base;
  delete normal;
  delete decal;
}

// The GL calls of the fixed-function cache, recorded instead of made.
std::vector<std::pair<bool, GLenum>> culling_calls;

// Replaces the enable and disable entries of ogl_state_gl with recorders, so the culling logic
// runs without a GL context. The recorders capture nothing and therefore write to the
// namespace-level culling_calls.
class CullingCache : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = ogl_state_gl;
    ogl_state_gl.enable = [](GLenum cap) { culling_calls.push_back({true, cap}); };
    ogl_state_gl.disable = [](GLenum cap) { culling_calls.push_back({false, cap}); };
    // The reset comes after the swap, so any call it makes goes to the recorders, and the clear
    // below drops it. old_two_sided is a separate variable and is set by hand.
    OGL_state_reset_for_tests();
    culling_calls.clear();
    old_two_sided = 0;
  }
  void TearDown() override
  {
    ogl_state_gl = saved;
    OGL_state_reset_for_tests();
    old_two_sided = 0;
  }
  ogl_state_calls saved{};
};

TEST_F(CullingCache, CallsGlOnlyWhenTheValueChanges)
{
  using Calls = std::vector<std::pair<bool, GLenum>>;
  // The steps share one cache and depend on their order: 0 matches the starting value, the first 1
  // disables culling, the repeated 1 is silent, and the return to 0 enables culling again.
  const struct Step {
    int two_sided;
    Calls want;
  } steps[] = {
      {0, {}},
      {1, {{false, GL_CULL_FACE}}},
      {1, {}},
      {0, {{true, GL_CULL_FACE}}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.two_sided);
    culling_calls.clear();
    OGL_set_twosided(s.two_sided);
    EXPECT_EQ(culling_calls, s.want);
    EXPECT_EQ(old_two_sided, s.two_sided);
  }
}

TEST_F(CullingCache, AnyNonZeroValueIsOneState)
{
  // The cache has to compare on or off, not the raw number; otherwise going from 255 to 1 would
  // count as a change.
  OGL_set_twosided(255);  // a state's 8-bit flag
  culling_calls.clear();
  OGL_set_twosided(1);
  EXPECT_TRUE(culling_calls.empty());
}

TEST_F(CullingCache, FollowsCodeThatSwitchedCullingItself)
{
  // As the light-volume and weather passes do: GL and the cache together.
  OGL_set_two_sided(1);
  // OGL_set_two_sided is a different function from the cached OGL_set_twosided. Whoever calls it
  // directly stores the value here too; with a stale 0 the later request for 0 could pass as no
  // change and leave culling off.
  old_two_sided = 1;
  culling_calls.clear();

  OGL_set_twosided(1);
  EXPECT_TRUE(culling_calls.empty());
  OGL_set_twosided(0);
  EXPECT_EQ(culling_calls, (std::vector<std::pair<bool, GLenum>>{{true, GL_CULL_FACE}}));
}

TEST(StdShaderToTerrain, CarriesTheDefinitionAndResolvesSpecular)
{
  TEX_obj* base = named_tex("base.png");
  TEX_obj* lit = named_tex("lit.png");
  TEX_obj* normal = named_tex("normal.png");

  OGL_std_shader d;  // cleared: specular -1
  d.base_tex = base;
  // 0x101 is 257, and its low byte is 1, so a conversion that kept the whole value would fail the
  // check below.
  d.two_sided = 0x101;  // only the low byte is the state's flag
  d.decal1.tex = normal;
  d.decal1.scale_s = 4.0f;
  OGL_terrain_shader t = OGL_terrain_shader_from_std(d, 3);
  // A specular of -1 means not given, and the normal map decides: 0 without one, as here, and 1
  // once normal_tex is set below.
  EXPECT_EQ(t.specular, 0.0f);
  EXPECT_EQ(t.base_tex, base);
  EXPECT_EQ(t.nite_mode, 0);
  EXPECT_EQ(t.nite_tex, nullptr);
  EXPECT_EQ(t.night_level, 1.0f);
  // The test sets neither mode in d; these are the values expected for a definition left at its
  // defaults.
  EXPECT_EQ(t.blend_mode, 1);
  EXPECT_EQ(t.alpha.alpha_mode, 1);
  EXPECT_EQ(t.decal1.tex, normal);
  EXPECT_EQ(t.decal1.scale_s, 4.0f);
  EXPECT_EQ(t.two_sided, 1);
  EXPECT_EQ(t.poly_offset, 3);
  EXPECT_EQ(t.proj_type, proj_none);
  EXPECT_EQ(t.tex_mode, 0);

  d.normal_tex = normal;
  d.lit_tex = lit;
  t = OGL_terrain_shader_from_std(d, 0);
  EXPECT_EQ(t.specular, 1.0f);
  // A lit texture alone switches nite_mode from 0 to 2; the definition has no separate setting for
  // it in this test.
  EXPECT_EQ(t.nite_mode, 2);
  EXPECT_EQ(t.nite_tex, lit);

  d.specular = 0.25f;  // given: kept whatever the normal map
  EXPECT_EQ(OGL_terrain_shader_from_std(d, 0).specular, 0.25f);
  delete base;
  delete lit;
  delete normal;
}

}  // namespace
