// The developer self-test over the taxi networks built from pavement: the
// default airports with controllers all build, and the timings print.
#include "support/gl_test_context.h"

#include <string>

#include "apt/apt_tables.h"
#include "sim/self_test_atc_layouts.h"
#include "support/default_airports.h"
#include "tex/tman.h"

namespace {

// The airport table is global, so it is emptied after the test, before the base fixture's own
// tear-down.
class self_test_atc_layouts : public gl_probed_test {
 protected:
  void TearDown() override
  {
    vec_apt.clear();
    gl_probed_test::TearDown();
  }
};

TEST_F(self_test_atc_layouts, every_default_airport_with_a_controller_builds)
{
  if (!gl) return;
  tman.TEX_init();
  ASSERT_TRUE(load_default_airports());
  set_earth_frame(-122.0f, 47.0f);
  int expected = 0;
  for (const vec_apt_struct& a : vec_apt) {
    bool controlled = false;
    // An airport counts once however many of its frequencies fall in 52 to 54, because the flag
    // only ever goes from false to true.
    for (const auto code : a.freq_codes) controlled |= code >= 52 && code <= 54;
    expected += a.apt_type == 1 && controlled;
  }
  ASSERT_GE(expected, 2);
  // The self-test reports only by printing, so its output is captured and searched. The airport
  // count it prints must equal the one worked out independently above.
  testing::internal::CaptureStdout();
  test_all_atc_layouts();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("failed, going there"), std::string::npos) << out;
  EXPECT_NE(out.find("Total time for " + std::to_string(expected) + " airports: "), std::string::npos) << out;
  EXPECT_NE(out.find("Avg time: "), std::string::npos);
  EXPECT_NE(out.find(" usec: Seattle-Tacoma Intl (KSEA)\n"), std::string::npos) << out;
}

}  // namespace
