// The default scenery's forests seen from the chase view of the light
// single held in place (its flight model switched off) low over the
// wooded hills south of the default airport, at the highest forest
// setting: tree crowns stand on the land ahead, and they go when the
// scenery is reloaded with forests switched off.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"

void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check);

namespace {

// The chase view looks level over the aircraft's tail: the land ahead
// fills the lower half of the window, and below the aircraft's wheels
// nothing but the ground is in the band.
constexpr int band_x = 0, band_y = 520, band_w = 1024, band_h = 248;

// A crown of the generated tree sheet in the distance: dark, with little
// red, unlike the grass (red near 60) and the forest floor (red above
// green's share) it stands on.
bool is_crown(const rgb& p) { return p.r < 45 && p.g > p.r + 20 && p.g < 100 && p.b < p.g; }

int crown_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, band_x, band_y, band_w, band_h)) n += is_crown(p) ? 1 : 0;
  return n;
}

}  // namespace

TEST(forest_frame, trees_stand_on_the_forest_land_until_forests_are_switched_off)
{
  temp_dir scripts;
  // No clouds: their shadows drifting over the grass darken it to a
  // crown's colour.
  const std::string script = scripts
                                 .write("forest.txt",
                                        "DREF sim/private/controls/perf/kill_fm 1\nDREF sim/private/controls/clouds/kill_3d 1\nNEXT_FRAME\nCMND sim/view/chase\nDREF sim/private/controls/reno/draw_for_05 5\nRELOAD\nNEXT_FRAME\nNEXT_FRAME\nWAIT 50\n"
                                        "DREF sim/private/controls/reno/draw_for_05 0\nRELOAD\nWAIT 900\n")
                                 .string();
  // Some 150 m over the woods, heading north.
  with_world({"--num_workers=2", "--qa_script=" + script, "--load_acf=Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
              "--start_lat_lon_ele=47.35,-122.25,250,0"},
             [](Display* display, Window window) {
    int shown = 0;
    EXPECT_TRUE(wait_until([&] {
      shown = std::max(shown, crown_pixels(display, window));
      return shown > 300;
    })) << "only " << shown << " crown pixels";
    save_shot(display, window, "forest");
    int hidden = shown;
    // The reload without forests comes at a fixed time of the script and
    // rebuilds the region, which takes a minute or more on a loaded machine.
    EXPECT_TRUE(wait_until(
        [&] {
          hidden = crown_pixels(display, window);
          return hidden < shown / 4;
        },
        std::chrono::seconds(150)))
        << hidden << " crown pixels with forests off, " << shown << " with them on";
    save_shot(display, window, "no_forest");
  });
}
