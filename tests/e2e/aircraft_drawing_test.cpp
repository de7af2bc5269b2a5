// The user's aircraft seen from the chase view: it stands on the runway's
// pavement from the first frames of the start, its airframe stands out of
// the sky and the ground behind it, and goes when aircraft drawing is
// switched off.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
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
// The runway ahead of the aircraft's nose.
constexpr int runway_x = 440, runway_y = 120, runway_w = 144, runway_h = 100;

// Unlike the grass around the airport and the shadows on it, the unpainted
// airframe and the pavement, in the light of the sky, are never strongest in
// green.
bool is_not_grass(const rgb& p) { return p.g <= std::max(p.r, p.b); }

int count_not_grass(const std::vector<rgb>& area)
{
  int n = 0;
  for (const rgb& p : area) n += is_not_grass(p) ? 1 : 0;
  return n;
}

// Pixels of the aircraft's region that differ from the picture before.
int changed_pixels(const std::vector<rgb>& before, const std::vector<rgb>& now)
{
  int n = 0;
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
    n += std::abs(before[i].r - now[i].r) + std::abs(before[i].g - now[i].g) + std::abs(before[i].b - now[i].b) > 60;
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
    // A second into the flight, long before the background builders would
    // have got to the airport: the runway ahead is pavement, not grass.
    const int runway = count_not_grass(pixels(display, window, runway_x, runway_y, runway_w, runway_h));
    EXPECT_GT(runway, runway_w * runway_h * 3 / 4) << "the runway ahead is grass";
    std::vector<rgb> with_aircraft;
    EXPECT_TRUE(wait_until([&] {
      with_aircraft = pixels(display, window, region_x, region_y, region_w, region_h);
      return count_not_grass(with_aircraft) > 3000;
    })) << "nothing but grass in the chase view";
    save_shot(display, window, "chase");
    // The airframe is what goes when aircraft drawing is switched off.
    int gone = 0;
    EXPECT_TRUE(wait_until([&] {
      gone = changed_pixels(with_aircraft, pixels(display, window, region_x, region_y, region_w, region_h));
      return gone > 10000;
    })) << "only " << gone << " pixels changed with aircraft drawing off";
  });
}
