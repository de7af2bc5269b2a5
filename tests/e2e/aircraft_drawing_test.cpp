// The user's aircraft seen from the chase view: its airframe stands out of
// the sky and the ground behind it, and goes when aircraft drawing is
// switched off.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check);

namespace {

// The window's middle, where the chase view puts the aircraft.
constexpr int region_x = 312, region_y = 262, region_w = 400, region_h = 300;

// The unpainted airframe in the light of the sky (grey-blue under the
// default weather's cloud), sunlit or shaded: unlike the grass around the
// airport and the shadows on it, green is never its strongest colour.
bool is_airframe(const rgb& p)
{
  return std::max({p.r, p.g, p.b}) > 60 && p.g <= std::max(p.r, p.b);
}

int airframe_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, region_x, region_y, region_w, region_h)) n += is_airframe(p) ? 1 : 0;
  return n;
}

}  // namespace

TEST(aircraft_drawing, chase_view_shows_the_default_aircraft)
{
  temp_dir scripts;
  const std::string script = scripts
                                 .write("chase.txt",
                                        "WAIT 1\nCMND sim/view/chase\nCMND sim/lights/nav_lights_on\nCMND sim/lights/beacon_lights_on\nWAIT 12\n"
                                        "DREF sim/private/controls/perf/kill_planes 1\nWAIT 900\n")
                                 .string();
  with_world({"--num_workers=2", "--qa_script=" + script}, [](Display* display, Window window) {
    ASSERT_TRUE(wait_until([&] { return !is_panel(pixel_at(display, window, 300, 650)); }))
        << "the chase view did not replace the panel";
    int shown = 0;
    EXPECT_TRUE(wait_until([&] {
      shown = std::max(shown, airframe_pixels(display, window));
      return shown > 3000;
    })) << "only " << shown << " airframe pixels in the chase view";
    save_shot(display, window, "chase");
    int hidden = shown;
    EXPECT_TRUE(wait_until([&] {
      hidden = airframe_pixels(display, window);
      return hidden < shown / 4;
    })) << hidden << " airframe pixels remain with aircraft drawing off, " << shown << " with it on";
  });
}
