/*
 * Runs the whole OpenGL probe on a real context, with different command line options, and checks
 * both the resulting flags and the log it writes. Each run sets the global command line, probes
 * into the fixture's record and reads the log file back as text. The later tests need no context:
 * they fill in a capability record by hand and check which alerts the hardware check and the
 * framebuffer failure raise. The command line is global, so tests clear it when they are done.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_ext_probe.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

namespace {

void set_command_line(std::vector<const char*> args)
{
  // The parser expects the program's name in front, as in argv. Clearing first keeps options from
  // an earlier call from adding up.
  args.insert(args.begin(), "zarvex");
  cmdline.clear();
  cmdline.init_unix(static_cast<int>(args.size()), args.data());
}

// Runs the probe on the current context with the given options and keeps
// what it logged.
class Probe : public gl_test {
 protected:
  void SetUp() override
  {
    gl_test::SetUp();
    // The base setup may have skipped the test, and then no log is opened.
    if (IsSkipped()) return;
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
  }
  void TearDown() override
  {
    // run() leaves the log closed, while a test that never called it still has it open.
    if (xer.is_open()) xer.close();
    cmdline.clear();
    gl_test::TearDown();
  }

  std::string run(std::vector<const char*> options)
  {
    set_command_line(options);
    // The log is emptied so that the returned text belongs to this run alone. It is closed again
    // before reading, because text still in the stream's buffer would be absent from the file.
    xer.close();
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    e.init_extensions();
    xer.close();
    std::ifstream in(dir.path() / "Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  temp_dir dir;
  // The record outlives a single run, so a test that probes more than once assigns a new one in
  // between.
  OGL_extensions e;
};

// The newline ties the match to the end of a line, so a value of 1 does not match 10. The start is
// not tied, and other text may come before it.
bool has_line(const std::string& log, const std::string& line) { return log.find(line + "\n") != std::string::npos; }

TEST_F(Probe, ReadsMesaAndReportsIt)
{
  const std::string log = run({});
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // The expected line combines the driver's own version string with the number parsed from it.
  EXPECT_TRUE(has_line(log, "OpenGL Version   : " + version + " (" + std::to_string(OGL_parse_gl_version(version.c_str())) + ")"));
  EXPECT_TRUE(has_line(log, "OpenGL Vendor    : " + std::string(reno.gl_vendor)));
  // Mesa's compatibility profile is well past 3.0: the version alone sets these.
  EXPECT_EQ(e.vbo_avail, 1);
  EXPECT_EQ(e.framebuf_avail, 1);
  EXPECT_EQ(e.glsl_avail, 1);
  EXPECT_EQ(e.glsl_version, 100);  // "4.50" is not one of the old versions
  EXPECT_NE(e.glBindBufferARB, nullptr);
  EXPECT_NE(e.glUniform4fARB, nullptr);
  EXPECT_GE(reno.num_tex_units, 2);
  EXPECT_GT(e.max_texture_size, 0);
  EXPECT_TRUE(has_line(log, "vbo_avail        : 1"));
  EXPECT_TRUE(has_line(log, "max texture size : " + std::to_string(e.max_texture_size) + " (hardware limit)"));
  EXPECT_TRUE(has_line(log, "use_vsync2       : 0"));
  // A capability that is reported as present must have all its entry points, or the probe would
  // have logged this warning.
  EXPECT_EQ(log.find("WARNING: extension missing proc"), std::string::npos);
}

TEST_F(Probe, LoadedEntryPointsReallyWork)
{
  run({});
  // Through a dead stub (a guessed name the driver lacks) these would do
  // nothing and leave the name 0.
  GLuint fb = 0;
  e.glGenFramebuffersEXT(1, &fb);
  ASSERT_NE(fb, 0u);
  // A generated name becomes a framebuffer object when it is first bound, so the check below would
  // be false without this call.
  e.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fb);
  EXPECT_TRUE(e.glIsFramebufferEXT(fb));
  e.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  e.glDeleteFramebuffersEXT(1, &fb);
  GLuint buffer = 0;
  e.glGenBuffersARB(1, &buffer);
  EXPECT_NE(buffer, 0u);
  e.glDeleteBuffersARB(1, &buffer);
}

struct option_case {
  const char* option;
  int OGL_extensions::*member;
  int expected;
};

TEST_F(Probe, SwitchOffOptions)
{
  // --no_vbos is checked through the pixel buffer flag, because pixel buffers depend on vertex
  // buffers and must go with them.
  const option_case cases[] = {
      {"--no_vbos", &OGL_extensions::pbo_avail, 0},
      {"--no_pbos", &OGL_extensions::pbo_avail, 0},
      {"--no_fbos", &OGL_extensions::framebuf_avail, 0},
      {"--no_fbo_blit", &OGL_extensions::frameblit_avail, 0},
      {"--no_threaded_ogl", &OGL_extensions::threaded_avail, 0},
      {"--no_vshaders", &OGL_extensions::vprog_avail, 0},
      {"--no_fshaders", &OGL_extensions::fprog_avail, 0},
      {"--no_fshaders", &OGL_extensions::fshader_avail, 1},  // assembly programs only
      {"--no_instancing", &OGL_extensions::instance_avail, 0},
      {"--no_idx_vram", &OGL_extensions::idx_in_vram, 0},
      {"--no_subtex", &OGL_extensions::subtex_avail, 0},
      {"--limited_glsl", &OGL_extensions::limited_glsl, 1},
      {"--use_shader_lod", &OGL_extensions::shad_lod_avail, 1},
  };
  for (const auto& c : cases) {
    // Without a new record, a flag changed by one option could still be set for the next.
    e = OGL_extensions();
    run({c.option});
    EXPECT_EQ(e.*c.member, c.expected) << c.option;
  }
}

TEST_F(Probe, LaterOptionsWin)
{
  // Each pair contradicts itself and the second option must win: limited_glsl ends at 0 and
  // shad_lod_avail at 1.
  run({"--limited_glsl", "--unlimited_glsl", "--no_shader_lod", "--use_shader_lod"});
  EXPECT_EQ(e.limited_glsl, 0);
  EXPECT_EQ(e.shad_lod_avail, 1);
}

TEST_F(Probe, NoGlslKeepsVersionAndEntryPoints)
{
  const std::string log = run({"--no_glsl"});
  EXPECT_EQ(e.glsl_avail, 0);
  EXPECT_EQ(e.glsl_version, 100);
  // The option turns off the use of GLSL, not its loading: the version and the entry points stay
  // as they were found.
  EXPECT_NE(e.glCreateShaderObjectARB, nullptr);
  EXPECT_NE(log.find("glsl_avail       : 0 (n/a/100)\n"), std::string::npos);
}

TEST_F(Probe, DisableVboSkipsLoadingButNoVbosLoadsQuietly)
{
  std::string log = run({"--disable-vbo"});
  EXPECT_TRUE(has_line(log, "VBOs disabled on user's request."));
  // This option stops the loading itself, so the pointer stays null. Pixel buffers are then turned
  // off as well, with a line in the log.
  EXPECT_EQ(e.glBindBufferARB, nullptr);
  EXPECT_EQ(e.vbo_avail, 0);
  EXPECT_EQ(e.pbo_avail, 0);
  EXPECT_TRUE(has_line(log, "Disabling PBOs because VBOs are not available.  This probably means that VBOs are "
                            "disabled for compatibility reasons."));

  // A new record makes sure that the pointers and flags checked below come from the second run.
  e = OGL_extensions();
  log = run({"--no_vbos"});
  EXPECT_NE(e.glBindBufferARB, nullptr);
  EXPECT_EQ(e.vbo_avail, 0);
  EXPECT_EQ(log.find("VBOs disabled"), std::string::npos);
}

TEST_F(Probe, NumUnitsReplacesTheCountThenGlslRaisesIt)
{
  const std::string log = run({"--num_units=3"});
  // The log shows the count as the option set it, before GLSL raises it.
  EXPECT_NE(log.find("max tex units    : 3 ("), std::string::npos);
  // Mesa has GLSL, so the count is raised to the image unit count afterwards.
  EXPECT_EQ(reno.num_tex_units, std::max(3, reno.num_tex_image_units));
}

TEST_F(Probe, NoAnisoResetsTheMaximum)
{
  run({"--no_aniso_filtering"});
  EXPECT_EQ(e.aniso_avail, 0);
  // A maximum of 1 means no anisotropic filtering.
  EXPECT_EQ(reno.max_aniso, 1.0f);
}

struct hardware_case {
  const char* name;
  int multitex;
  int sblendf;
  int version;
  const char* renderer;
  const char* first_line;  // nullptr: no hardware alert
};

TEST(HardwareMinimum, RefusesWeakHardwareUnlessForced)
{
  // Multitexturing may come from its flag or from version 1.3, so 130 passes without the flag
  // while 120 fails. Separate blending needs its flag or 1.4, so 139 is still refused. When
  // several tests fail, one alert is raised and it carries the text of the last.
  const hardware_case cases[] = {
      {"good", 1, 1, 210, "llvmpipe", nullptr},
      {"no multitexture", 0, 1, 120,
       "X", "Your graphics hardware cannot support Zarvex. Zarvex requires a graphics card with 16 MB of VRAM and multitexturing."},
      {"no multitexture but 1.3", 0, 1, 130, "X", nullptr},
      {"no driver", 1, 1, 210, "GDI Generic", "You do not have OpenGL drivers installed!"},
      {"no driver, old card: later test wins", 0, 0, 110, "GDI Generic",
       "Your graphics hardware cannot support Zarvex. Your card must at least support OpenGL 1.4 or higher."},
      {"no separate blend at 1.3", 1, 0, 139, "X",
       "Your graphics hardware cannot support Zarvex. Your card must at least support OpenGL 1.4 or higher."},
  };
  for (const auto& c : cases) {
    OGL_extensions e;
    e.multitex_avail = c.multitex;
    e.sblendf_avail = c.sblendf;
    // Each case runs twice. Without --force_run the alert ends the program, which the catcher
    // turns into an exception; with it the same first line comes as a warning and the call
    // returns.
    for (bool forced : {false, true}) {
      set_command_line(forced ? std::vector<const char*>{"--force_run"} : std::vector<const char*>{});
      // A new catcher in each pass makes the count below that of a single call.
      alert_catcher catcher;
      if (c.first_line && !forced) {
        EXPECT_THROW(OGL_check_hardware_minimum(e, c.version, c.renderer), alert_catcher::fatal) << c.name;
      } else {
        EXPECT_NO_THROW(OGL_check_hardware_minimum(e, c.version, c.renderer)) << c.name;
      }
      ASSERT_EQ(catcher.alerts().size(), c.first_line ? 1u : 0u) << c.name;
      // Hardware that passes has raised no alert, so there is no message to look at.
      if (!c.first_line) continue;
      const alert_message& a = catcher.alerts()[0];
      EXPECT_EQ(a.lines[0], c.first_line);
      EXPECT_EQ(a.kind, forced ? t_warn : t_exit);
      EXPECT_EQ(a.lines[1], forced ? "Your system does not meet Zarvex's hardware requirements."
                                   : "First, try updating or re-installing your graphics drivers.");
    }
  }
  cmdline.clear();
}

TEST(HardwareMinimum, SoftwareRendererOnlyWarns)
{
  OGL_extensions e;
  e.multitex_avail = e.sblendf_avail = 1;
  // Options left by another test could change the result, so they are dropped first.
  cmdline.clear();
  // The word "generic" matches in any case but must be the whole name, so "generic2" raises
  // nothing.
  for (const char* renderer : {"Mesa GLX Indirect", "generic", "Generic", "GENERIC", "generic2"}) {
    alert_catcher catcher;
    OGL_check_hardware_minimum(e, 210, renderer);
    const bool software = std::string(renderer) != "generic2";
    ASSERT_EQ(catcher.alerts().size(), software ? 1u : 0u) << renderer;
    if (software) {
      EXPECT_EQ(catcher.alerts()[0].kind, t_warn);
    }
  }
}

TEST(FeatureFailure, FramebufferFailureWarnsOnce)
{
  OGL_extensions e;
  e.framebuf_avail = e.frameblit_avail = 1;
  alert_catcher catcher;
  e.framebuf_failed();
  // The first call has already cleared both flags, so the second must stay silent. The user sees
  // one warning however often the setup fails.
  e.framebuf_failed();
  EXPECT_EQ(e.framebuf_avail, 0);
  EXPECT_EQ(e.frameblit_avail, 0);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "There was a problem setting up OpenGL.");
  EXPECT_EQ(catcher.alerts()[0].lines[2], "");
}

}  // namespace
