/*
 * Writes small GLSL files into a scratch directory, builds programs from them on a live GL context
 * and judges the result by painted pixels, counted GL calls, dumped sources and caught alerts. The
 * program class keeps static state (the current program, a save stack, a list of live programs and
 * a count), so the cases check that construction, binding, destruction and failure leave that
 * state consistent. A failed build ends in a fatal alert while an object is being constructed, but
 * in a warning during a reload, where the previous program must go on drawing. Uniform and
 * attribute locations are addressed by position in the name lists given at construction.
 */
#include <gtest/gtest.h>

#include <string>

#include "shader_fixture.h"
#include "shaders/ogl_shader.h"

namespace {

// The list ends at the null pointer, and a position in it is the index that setters and location
// queries take: 0 is the colour the test shaders use, 1 a name none of them declares.
const char* const two_uniforms[] = {"u_color", "u_unused", nullptr};

// Wide margins instead of exact bytes, so rounding in the framebuffer cannot fail a colour that is
// plainly right.
bool red(const std::array<unsigned char, 4>& p) { return p[0] > 200 && p[1] < 50 && p[2] < 50; }
bool green(const std::array<unsigned char, 4>& p) { return p[0] < 50 && p[1] > 200 && p[2] < 50; }

// The fatal alert of building a program from one file, caught.
alert_message fatal_construction(const char* file, const char* prefix)
{
  try {
    OGL_shader s(file, nullptr, file, prefix, nullptr, nullptr);
  } catch (const alert_catcher::fatal& f) {
    return f.message;
  }
  ADD_FAILURE() << "no alert";
  return {};
}

}  // namespace

// The caller's prefix, the generated defines and an included file all reach
// the compiler, in that order before the file text; the version line follows
// the driver's GLSL version.
TEST_F(shader_test, StagesAreBuiltFromPrefixesAndExpandedFile)
{
  // One GLSL version on each side of the rule: 100 gets no version line, 120 gets "#version 120".
  for (int version : {100, 120}) {
    SCOPED_TRACE(version);
    glExt.glsl_version = version;
    write_shader("colors.glsl", "#define GREEN vec4(0.0, 1.0, 0.0, 1.0)\n");
    write_shader("paint.glsl", std::string("#include \"colors.glsl\"\n") + paint_glsl);
    OGL_shader s("paint.glsl", nullptr, "paint.glsl", "#define COLOR GREEN\n", nullptr, nullptr);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_NE(s.get_gl_id(), 0u);
    s.bind();
    EXPECT_TRUE(green(paint()));

    // A dump can be asked of a healthy program too; it writes to the same broken_* files that a
    // failed build uses.
    s.dump();
    const std::string v = read_file("Resources/shaders/broken_vshad.glsl");
    const std::string f = read_file("Resources/shaders/broken_fshad.glsl");
    const std::string common = "#define APL 0\n#define IBM 0\n#define LIN 1\n#define LIMITED " +
                               std::to_string(glExt.limited_glsl) + "\n#define HAS_GSHADER 0\n";
    const std::string version_line = version >= 120 ? "#version 120\n" : "";
    // The include directive is replaced in place by the file's text. That text ends in a newline
    // and the directive's own newline stays, hence the two in a row.
    const std::string file_text = "#define GREEN vec4(0.0, 1.0, 0.0, 1.0)\n\n" + std::string(paint_glsl);
    EXPECT_EQ(v, version_line + "#define VSHADER 1\n#define GSHADER 0\n#define FSHADER 0\n" + common +
                     "#define COLOR GREEN\n" + file_text);
    // The vertex dump is compared whole, the fragment dump in two parts: the version line at
    // offset 0, since GLSL wants it first, and then the defines, prefix and file text as one
    // unbroken run. Text between the two parts is tolerated.
    EXPECT_EQ(f.rfind(version_line, 0), 0u);
    EXPECT_NE(f.find("#define VSHADER 0\n#define GSHADER 0\n#define FSHADER 1\n" + common + "#define COLOR GREEN\n" +
                     file_text),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Resources/shaders/broken_gshad.glsl"));
    // The current program is static state, so it is cleared before s goes out of scope and the
    // next version starts with nothing bound.
    OGL_shader::unbind_shaders();
  }
}

TEST_F(shader_test, LocationsByIndexWithUnusedNamesAtMinusOne)
{
  write_shader("u.glsl",
               "#if VSHADER\nattribute vec4 a_pos;\nvoid main() { gl_Position = a_pos; }\n#endif\n"
               "#if FSHADER\nuniform vec4 u_color;\nvoid main() { gl_FragColor = u_color; }\n#endif\n");
  // The missing name comes first on purpose: index 0 must give -1 and index 1 a real location,
  // which shows that results keep the order of this list and do not close up over gaps.
  const char* const attributes[] = {"a_missing", "a_pos", nullptr};
  OGL_shader s("u.glsl", nullptr, "u.glsl", nullptr, two_uniforms, attributes);
  EXPECT_GE(s.get_uniform_loc(0), 0);
  EXPECT_EQ(s.get_uniform_loc(1), -1);
  EXPECT_EQ(s.get_attribute_loc(0), -1);
  EXPECT_GE(s.get_attribute_loc(1), 0);
  // Index 2 is the terminating null, which is not an entry. Out of range throws, unlike an unused
  // name, which quietly gives -1.
  EXPECT_THROW(s.get_uniform_loc(2), std::out_of_range);

  write_shader("p.glsl", paint_glsl);
  OGL_shader bare("p.glsl", nullptr, "p.glsl", "#define COLOR vec4(1.0)\n", nullptr, nullptr);
  // Without name lists there are no entries at all, so even index 0 is out of range.
  EXPECT_THROW(bare.get_uniform_loc(0), std::out_of_range);
  EXPECT_THROW(bare.get_attribute_loc(0), std::out_of_range);
}

TEST_F(shader_test, BindingIsRecordedSoRepeatsCostNoGlCall)
{
  namespace c = shader_test_calls;
  write_shader("p.glsl", paint_glsl);
  OGL_shader a("p.glsl", nullptr, "p.glsl", "#define COLOR vec4(1.0, 0.0, 0.0, 1.0)\n", nullptr, nullptr);
  OGL_shader b("p.glsl", nullptr, "p.glsl", "#define COLOR vec4(0.0, 1.0, 0.0, 1.0)\n", nullptr, nullptr);
  EXPECT_EQ(g_num_shaders, 2);
  EXPECT_EQ(OGL_shader::shaders.size(), 2u);

  OGL_shader::unbind_shaders();  // nothing bound: no call
  // Still zero after two programs were built, so construction does not bind either.
  EXPECT_EQ(c::use_program, 0);
  a.bind();
  a.bind();
  EXPECT_EQ(c::use_program, 1);
  EXPECT_EQ(OGL_shader::current_shader, &a);
  EXPECT_TRUE(red(paint()));

  OGL_shader::push();  // a saved
  b.bind();
  EXPECT_TRUE(green(paint()));
  OGL_shader::pop();  // back to a
  // One call for a, one for b and one for the pop that returns to a. The repeated a.bind() and the
  // push add none.
  EXPECT_EQ(c::use_program, 3);
  EXPECT_TRUE(red(paint()));

  OGL_shader::unbind_shaders();
  // A push with nothing bound still makes an entry, so each pop has its partner and restores
  // "nothing".
  OGL_shader::push();  // nothing saved
  OGL_shader::pop();   // nothing bound meanwhile: no call
  EXPECT_EQ(c::use_program, 4);
  OGL_shader::push();
  b.bind();
  OGL_shader::pop();  // b bound meanwhile: unbound again
  // Two more than before: binding b makes 5, and the pop that finds b current but "nothing" saved
  // makes 6.
  EXPECT_EQ(c::use_program, 6);
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  glColor3f(0, 0, 1);
  EXPECT_EQ(paint()[2], 255);  // fixed-function drawing again
}

TEST_F(shader_test, DestroyingTheBoundProgramClearsTheRecord)
{
  write_shader("p.glsl", paint_glsl);
  {
    OGL_shader a("p.glsl", nullptr, "p.glsl", "#define COLOR vec4(1.0)\n", nullptr, nullptr);
    a.bind();
    // Now two places refer to a, the current record and the save stack. Its destructor has to
    // clear both, or the later pop would bind a dead object.
    OGL_shader::push();
  }
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  EXPECT_EQ(g_num_shaders, 0);
  EXPECT_TRUE(OGL_shader::shaders.empty());
  OGL_shader::pop();  // the saved entry no longer names the destroyed program
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
}

TEST_F(shader_test, CachedSettersSkipUnchangedValues)
{
  namespace c = shader_test_calls;
  write_shader("u.glsl",
               "#if VSHADER\nvoid main() { gl_Position = gl_Vertex; }\n#endif\n"
               "#if FSHADER\nuniform vec4 u_color;\nvoid main() { gl_FragColor = u_color; }\n#endif\n");
  OGL_shader s("u.glsl", nullptr, "u.glsl", nullptr, two_uniforms, nullptr);
  s.bind();
  s.uniform4f(0, 1, 0, 0, 1);
  // Same four values as the line before: the cached copy matches, so the count stays at 1.
  s.uniform4f(0, 1, 0, 0, 1);
  EXPECT_EQ(c::uniform, 1);
  EXPECT_TRUE(red(paint()));
  s.uniform4f(0, 0, 1, 0, 1);
  EXPECT_EQ(c::uniform, 2);
  EXPECT_TRUE(green(paint()));
  // Index 1 has location -1, so the setter returns without a GL call even for a value it has not
  // seen.
  s.uniform1f(1, 2.0f);  // not in the program
  EXPECT_EQ(c::uniform, 2);
}

// A reload rebuilds from disk; a broken rebuild warns once and leaves the
// last good program drawing, with its locations and handle unchanged.
TEST_F(shader_test, ReloadKeepsTheLastGoodProgramWhenBroken)
{
  namespace c = shader_test_calls;
  const std::string uniform_paint =
      "#if VSHADER\nvoid main() { gl_Position = gl_Vertex; }\n#endif\n"
      "#if FSHADER\nuniform vec4 u_color;\nvoid main() { gl_FragColor = u_color * TINT; }\n#endif\n";
  write_shader("r.glsl", "#define TINT vec4(1.0)\n" + uniform_paint);
  OGL_shader s("r.glsl", nullptr, "r.glsl", nullptr, two_uniforms, nullptr);
  const unsigned id = s.get_gl_id();
  s.bind();
  // Yellow times a white tint keeps green at 255. With the later tint (1, 0, 1) the same uniform
  // gives red, so the pixel tells which source is running.
  s.uniform4f(0, 1, 1, 0, 1);
  EXPECT_EQ(paint()[1], 255);

  write_shader("r.glsl", "#define TINT vec4(1.0, 0.0, 1.0, 1.0)\n" + uniform_paint);
  OGL_shader::do_reload();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(s.get_gl_id(), id);
  // Relinking resets uniforms to zero in GL. Had the cache survived, this equal value would be
  // skipped and the quad would paint black.
  s.uniform4f(0, 1, 1, 0, 1);  // the cache was cleared: the value is sent again
  EXPECT_EQ(c::uniform, 2);
  EXPECT_TRUE(red(paint()));

  struct broken_case {
    const char* what;
    const char* text;  // null: the file is removed
  };
  // The three cases fail at different stages: an undeclared name stops compilation, a source
  // without main() compiles but cannot link, and a removed file fails before the compiler is
  // reached.
  for (const broken_case& b : {broken_case{"compile", "#if FSHADER\nvoid main() { gl_FragColor = oops; }\n#endif\n"},
                               broken_case{"link", "void not_main() {}\n"}, broken_case{"missing", nullptr}}) {
    SCOPED_TRACE(b.what);
    const size_t before = alerts.alerts().size();
    if (b.text)
      write_shader("r.glsl", b.text);
    else
      std::filesystem::remove(dir.path() / "Resources/shaders/r.glsl");
    OGL_shader::do_reload();
    // An assertion, because the next line takes back() of the list, which needs at least one
    // entry.
    ASSERT_EQ(alerts.alerts().size(), before + 1);  // one warning, no retry
    const alert_message& m = alerts.alerts().back();
    EXPECT_EQ(m.kind, t_warn);
    EXPECT_EQ(m.file, "OGL/OGL_shader");
    if (b.text) {
      EXPECT_EQ(m.lines[0], "There was a problem processing a GLSL pixel shader.");
      EXPECT_EQ(m.lines[2], "Resources/shaders/r.glsl");
    } else {
      EXPECT_EQ(m.lines[0], "We were unable to load the shader file:");
      EXPECT_EQ(m.lines[1], "Resources/shaders/r.glsl");
    }
    EXPECT_EQ(s.get_gl_id(), id);
    EXPECT_GE(s.get_uniform_loc(0), 0);
    // Setting the colour and painting red shows that the old program, its uniform location and the
    // second tint all outlived the failed rebuild.
    s.uniform4f(0, 1, 1, 0, 1);
    EXPECT_TRUE(red(paint()));
    if (b.text) {
      // The dump holds the rejected source, not that of the program still drawing.
      EXPECT_NE(read_file("Resources/shaders/broken_fshad.glsl").find(b.text), std::string::npos);
    }
  }
}

TEST_F(shader_test, BuildFailureAtConstructionIsFatalAndLoggedWithDumps)
{
  write_shader("bad.glsl",
               "#if VSHADER\nvoid main() { gl_Position = gl_Vertex; }\n#endif\n"
               "#if FSHADER\nvoid main() { gl_FragColor = undefined_thing; }\n#endif\n");
  // The count is taken before the attempt: a constructor that throws gets no destructor call, so
  // it must itself undo its share of the count and the list.
  const int live = g_num_shaders;
  const alert_message m = fatal_construction("bad.glsl", "#define MARK 1\n");
  EXPECT_EQ(m.kind, t_exit);
  EXPECT_EQ(m.lines[0], "There was a problem processing a GLSL pixel shader.");
  EXPECT_EQ(m.lines[1], "You may need to rerun the installer or update your graphics drivers.");
  // The path appears twice because the helper passes the same file for both stages.
  EXPECT_EQ(m.lines[2], "Resources/shaders/bad.glsl");
  EXPECT_EQ(m.lines[3], "Resources/shaders/bad.glsl");
  EXPECT_EQ(g_num_shaders, live);
  EXPECT_TRUE(OGL_shader::shaders.empty());
  const std::string log = log_text();
  // The logged prefix starts at the platform defines, so the per-stage VSHADER and FSHADER defines
  // are not part of it. The caller's prefix closes it.
  EXPECT_NE(log.find("=====Resources/shaders/bad.glsl=====\n   (prefix:\n#define APL 0\n"), std::string::npos);
  EXPECT_NE(log.find("#define MARK 1\nend prefix)\n"), std::string::npos);
  EXPECT_NE(log.find("=====Resources/shaders/bad.glsl+Resources/shaders/bad.glsl====="), std::string::npos);
  EXPECT_NE(log.find("SHADER SOURCE FOR FRAGMENT SHADER: Resources/shaders/bad.glsl\n"), std::string::npos);
  EXPECT_NE(read_file("Resources/shaders/broken_fshad.glsl").find("undefined_thing"), std::string::npos);
  // Only the fragment stage is wrong, yet the vertex source is dumped as well.
  EXPECT_NE(read_file("Resources/shaders/broken_vshad.glsl").find("#define VSHADER 1"), std::string::npos);
}

TEST_F(shader_test, MissingFileAtConstructionIsFatal)
{
  const alert_message m = fatal_construction("nowhere.glsl", nullptr);
  // The same missing file that a reload reports with t_warn is t_exit here, since there is no
  // earlier program to fall back on.
  EXPECT_EQ(m.kind, t_exit);
  EXPECT_EQ(m.lines[0], "We were unable to load the shader file:");
  EXPECT_EQ(m.lines[1], "Resources/shaders/nowhere.glsl");
  EXPECT_EQ(m.lines[2], "");
  EXPECT_EQ(m.lines[3], "Re-run the Zarvex installer/updater to correct this problem.");
}
