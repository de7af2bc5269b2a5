/*
 * Tests a counter that uses occlusion queries to measure how many pixels a draw leaves visible.
 * The fixture swaps the query functions in glExt for fakes that log each call and answer from two
 * shared variables, so the order of driver calls can be checked without a driver. A measurement is
 * a start_counting and stop_counting pair, and its count comes back from a later start_counting.
 * The last test draws real squares in a GL context instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/ogl_pixel_counter.h"
#include "render/reno.h"
#include "support/gl_test_context.h"

namespace {

// Every query call as text, with a fake driver behind it.
std::vector<std::string> calls;
// Zero plays a driver whose result is still pending.
GLint fake_available = 1;
GLint fake_samples = 0;

// glExt, reno and the switches are globals, so each test starts from known values and TearDown
// puts them back for the tests that follow.
class PixelCounterLogic : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = glExt;
    saved_alias = reno.alias_got;
    calls.clear();
    fake_available = 1;
    fake_samples = 0;
    gKillCounters.value = 0.0f;
    gSkipCounters.value = 1.0f;
    gCounterMisses.value = 0.0f;
    reno.alias_got = 0;
    glExt.occlude_avail = 1;
    // The lambdas capture nothing, so they can convert to plain function pointers; the log and the
    // fake answers are at namespace scope for them to reach.
    glExt.glGenQueriesARB = [](GLsizei, GLuint* ids) {
      calls.push_back("gen");
      *ids = 7;
    };
    // Not logged, so the expected lists never show this call. Only the id handed out by the fake
    // gen counts as a query, not the zero of a fresh counter.
    glExt.glIsQueryARB = [](GLuint id) -> GLboolean { return id == 7; };
    glExt.glBeginQueryARB = [](GLenum, GLuint id) { calls.push_back("begin " + std::to_string(id)); };
    glExt.glEndQueryARB = [](GLenum) { calls.push_back("end"); };
    glExt.glGetQueryObjectivARB = [](GLuint, GLenum what, GLint* out) {
      if (what == GL_QUERY_RESULT_AVAILABLE_ARB) {
        calls.push_back("available?");
        *out = fake_available;
      } else {
        calls.push_back("result");
        *out = fake_samples;
      }
    };
  }
  void TearDown() override
  {
    glExt = saved;
    reno.alias_got = saved_alias;
    gSkipCounters.value = 1.0f;
    gKillCounters.value = 0.0f;
  }

  using list = std::vector<std::string>;
  OGL_extensions saved;
  int saved_alias = 0;
};

TEST_F(PixelCounterLogic, FirstMeasurementReturnsZeroAndOpensAQuery)
{
  OGL_pixel_counter c{};
  EXPECT_EQ(c.start_counting(), 0.0f);
  EXPECT_EQ(c.counting, 1);
  c.stop_counting();
  EXPECT_EQ(c.counting, 0);
  EXPECT_EQ(calls, (list{"gen", "begin 7", "end"}));
}

// Covers both ways to be off: the kill switch with queries available, then queries unavailable
// with the kill switch off.
TEST_F(PixelCounterLogic, SwitchedOffCountingMakesNoCallAndKeepsTheStoredCount)
{
  for (const bool killed : {true, false}) {
    calls.clear();
    gKillCounters.value = killed ? 1.0f : 0.0f;
    glExt.occlude_avail = killed ? 1 : 0;
    OGL_pixel_counter c{};
    c.pixels = 42;
    EXPECT_EQ(c.start_counting(), 42.0f);
    c.stop_counting();
    EXPECT_TRUE(calls.empty()) << "killed " << killed;
  }
}

// Each level from 1 to 4 halves the count once more, dropping the fraction: 1000 samples at level
// 4 are 62.5, so 62. Level 5 is outside that range and leaves the samples unscaled.
TEST_F(PixelCounterLogic, SamplesBecomePixelsByTheAntiAliasingLevel)
{
  const struct {
    int level;
    GLint samples;
    float pixels;
  } cases[] = {{0, 1000, 1000}, {1, 1000, 500}, {2, 1000, 250}, {3, 1000, 125}, {4, 1000, 62}, {5, 1000, 1000}};
  for (const auto& k : cases) {
    reno.alias_got = k.level;
    fake_samples = k.samples;
    OGL_pixel_counter c{};
    c.start_counting();
    c.stop_counting();
    EXPECT_EQ(c.start_counting(), k.pixels) << "level " << k.level;
  }
}

// While the result is pending, start_counting returns the stored count and begins nothing, so the
// matching stop_counting must not end a query either. The next start_counting collects the 300 and
// reuses query 7 without a new gen.
TEST_F(PixelCounterLogic, AResultNotReadyIsAMissThatLeavesTheQueryInFlight)
{
  OGL_pixel_counter c{};
  c.start_counting();
  c.stop_counting();
  calls.clear();
  fake_available = 0;
  fake_samples = 300;
  EXPECT_EQ(c.start_counting(), 0.0f);
  c.stop_counting();
  EXPECT_EQ(calls, (list{"available?"}));
  EXPECT_EQ(gCounterMisses.value, 1.0f);

  calls.clear();
  fake_available = 1;
  EXPECT_EQ(c.start_counting(), 300.0f);
  EXPECT_EQ(calls, (list{"available?", "result", "begin 7"}));
}

// The fake still says the result is not ready, which proves that availability is not asked for
// here.
TEST_F(PixelCounterLogic, WithoutSkippingTheResultIsReadAtOnce)
{
  gSkipCounters.value = 0.0f;
  fake_available = 0;
  fake_samples = 9;
  OGL_pixel_counter c{};
  c.start_counting();
  c.stop_counting();
  calls.clear();
  EXPECT_EQ(c.start_counting(), 9.0f);
  EXPECT_EQ(calls, (list{"result", "begin 7"}));
  EXPECT_EQ(gCounterMisses.value, 0.0f);
}

// The real thing: a square of known size, half of it behind a nearer one.
TEST_F(gl_test, CountsThePixelsOfASquareThatPassTheDepthTest)
{
  // init_extensions fills in the real entry points, so the earlier table is kept to be put back on
  // both ways out.
  OGL_extensions saved = glExt;
  glExt.init_extensions();
  if (!glExt.occlude_avail) {
    glExt = saved;
    GTEST_SKIP() << "no occlusion queries";
  }
  reno.alias_got = 0;
  // With skipping on, the second start_counting could find the query still pending and return 0
  // instead of the count.
  gSkipCounters.value = 0.0f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 64, 0, 64, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const auto square = [](float x0, float y0, float x1, float y1, float z) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
  };
  // Nearer (glOrtho: larger z is nearer) cover of the square's left half.
  square(10, 10, 20, 30, 0.5f);

  OGL_pixel_counter c{};
  EXPECT_EQ(c.start_counting(), 0.0f);
  square(10, 10, 30, 30, 0.0f);  // 20 x 20, of which 10 x 20 hidden
  c.stop_counting();
  // 400 pixels drawn less the 200 behind the cover; at level 0 samples and pixels are the same.
  EXPECT_EQ(c.start_counting(), 200.0f);
  // Reading the count also began a new query, which has to be ended.
  c.stop_counting();

  glDisable(GL_DEPTH_TEST);
  gSkipCounters.value = 1.0f;
  glExt = saved;
}

}  // namespace
