/*
 * Checks a family of shader variants built from one source under different #define values. The
 * arithmetic between flags and ids is tested without a GL context; the other tests write a small
 * shader into the fixture's folder, bind variants by id and judge them by the centre pixel and by
 * counted GL calls. Those counts run on through a test, so each expected number includes the calls
 * before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "shader_fixture.h"
#include "shaders/ogl_shader_conditional.h"

namespace {

// The null name ends the table; its counts allow 2 * 3 * 2 = 12 ids, 0 to 11.
const OGL_conditional_t abc[] = {{"A", 2}, {"B", 3}, {"C", 2}, {nullptr, 0}};

// RED and GREEN pick the channels the variant paints.
const char* const rg_glsl =
    "#if VSHADER\nvoid main() { gl_Position = gl_Vertex; }\n#endif\n"
    "#if FSHADER\nuniform float u_blue;\n"
    "void main() { gl_FragColor = vec4(float(RED), float(GREEN), u_blue, 1.0); }\n#endif\n";
const OGL_conditional_t rg[] = {{"RED", 2}, {"GREEN", 2}, {nullptr, 0}};
// The shader never declares u_absent, so index 1 stands for a uniform without a location.
const char* const rg_uniforms[] = {"u_blue", "u_absent", nullptr};

}  // namespace

TEST(shader_conditional, IdsAreMixedRadixNumbers)
{
  const OGL_shader_conditional family("v.glsl", nullptr, "f.glsl", nullptr, nullptr, abc, nullptr);
  const int32_t flags[3] = {1, 2, 1};
  // The first condition is the lowest digit: 1 + 2 * (2 + 3 * 1) = 11, the highest id.
  EXPECT_EQ(family.id_from_flags(flags), 11u);
  for (uint64_t id = 0; id < 12; ++id) {
    int32_t back[3] = {-1, -1, -1};
    family.flags_from_id(id, back);
    EXPECT_EQ(family.id_from_flags(back), id);
    EXPECT_EQ(back[0] + 2 * (back[1] + 3 * back[2]), static_cast<int32_t>(id));
  }
  const OGL_shader_conditional none("v.glsl", nullptr, "f.glsl", nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(none.id_from_flags(nullptr), 0u);
}

TEST_F(shader_test, VariantsCompileOnFirstBindAndDrawTheirDefines)
{
  namespace c = shader_test_calls;
  write_shader("rg.glsl", rg_glsl);
  OGL_shader_conditional family("rg.glsl", nullptr, "rg.glsl", rg_uniforms, nullptr, rg, nullptr);
  EXPECT_EQ(family.built_count(), 0u);
  const int32_t red[2] = {1, 0}, green[2] = {0, 1};
  const uint64_t a = family.id_from_flags(red), b = family.id_from_flags(green);

  family.bind(a);
  family.bind(a);
  EXPECT_EQ(family.built_count(), 1u);
  // Binding the variant that is already current sends nothing to GL.
  EXPECT_EQ(c::use_program, 1);
  EXPECT_EQ(paint()[0], 255);
  family.bind(b);
  EXPECT_EQ(paint()[1], 255);
  EXPECT_EQ(paint()[0], 0);
  family.bind(a);
  // Going back to a costs a third program switch but no new build.
  EXPECT_EQ(c::use_program, 3);
  EXPECT_EQ(family.built_count(), 2u);
  EXPECT_EQ(g_num_shaders, 2);

  // The family and plain programs share one record of what is bound.
  EXPECT_EQ(OGL_shader::current_shader->get_gl_id(), family.get_gl_id(a));
  OGL_shader::unbind_shaders();
  EXPECT_EQ(c::use_program, 4);

  family.dump(b);
  // The defines made from the conditions count as a prefix, though the family was given no text of
  // its own.
  EXPECT_EQ(read_file("Resources/shaders/broken_fshad.glsl").find("// no prefix"), std::string::npos);
  EXPECT_NE(read_file("Resources/shaders/broken_fshad.glsl").find("#define RED 0\n#define GREEN 1\n"),
            std::string::npos);
}

// Each variant keeps its own uniform cache: a value is sent when it changes,
// when its kind changes, and never for a uniform the variant lacks.
TEST_F(shader_test, VariantSettersGoThroughTheirOwnCache)
{
  namespace c = shader_test_calls;
  write_shader("rg.glsl", rg_glsl);
  OGL_shader_conditional family("rg.glsl", nullptr, "rg.glsl", rg_uniforms, nullptr, rg, "#define UNUSED 1\n");
  // RED is the low digit, so id 1 paints red and id 2 green.
  const uint64_t a = 1, b = 2;
  family.bind(a);
  EXPECT_GE(family.get_uniform_loc(a, 0), 0);
  EXPECT_EQ(family.get_uniform_loc(a, 1), -1);
  family.uniform1f(a, 0, 1.0f);
  family.uniform1f(a, 0, 1.0f);
  EXPECT_EQ(c::uniform, 1);
  EXPECT_EQ(paint()[2], 255);
  family.uniform1i(a, 0, 1);  // same number, other kind: sent
  EXPECT_EQ(c::uniform, 2);
  family.uniform4f(a, 1, 1, 2, 3, 4);  // not in the variant
  EXPECT_EQ(c::uniform, 2);

  family.bind(b);
  family.uniform1f(b, 0, 1.0f);  // b's own cache is empty
  EXPECT_EQ(c::uniform, 3);
  family.uniform1f(b, 0, 0.0f);
  EXPECT_EQ(paint()[2], 0);
  EXPECT_EQ(c::uniform, 4);
}

TEST_F(shader_test, FamilyWithoutConditionsOrPrefixBuildsOneVariant)
{
  // Nothing in the family defines COLOR, so the file does it ahead of the text that uses it.
  write_shader("p.glsl", std::string("#define COLOR vec4(1.0)\n") + paint_glsl);
  OGL_shader_conditional family("p.glsl", nullptr, "p.glsl", nullptr, nullptr, nullptr, nullptr);
  family.bind(0);
  EXPECT_EQ(paint()[1], 255);
  family.dump(0);
  EXPECT_NE(read_file("Resources/shaders/broken_vshad.glsl").find("#define HAS_GSHADER 0\n// no prefix\n"),
            std::string::npos);
}
