// A low pass over the default scenery's roads east of the airport, seen
// from the chase view of the light single held in place over a local road
// (its flight model switched off) with traffic on: the town's buildings
// stand light on the darker ground beyond, and cars move on the roads from
// one frame to the next while everything else stands still. The level
// chase view sees the road grid at a grazing angle, where its paint blends
// into the asphalt; the moving cars show the roads are there.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check);

namespace {

struct frame {
  int width = 0, height = 0;
  std::vector<rgb> px;
  const rgb& at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

frame grab(Display* d, Window w)
{
  XWindowAttributes a{};
  XGetWindowAttributes(d, w, &a);
  frame f{a.width, a.height, pixels(d, w, 0, 0, a.width, a.height)};
  if (f.px.size() != static_cast<std::size_t>(f.width) * f.height) f = frame{};
  return f;
}

// Walls standing on the ground beyond the aircraft: under the midday haze
// the facades' walls are a clear blue, well bluer than the urban ground
// around them. The level chase view puts them in a band under the
// horizon; the airframe in the middle of the band is left out.
int building_pixels(const frame& f)
{
  int n = 0;
  for (int y = 420; y < std::min(540, f.height); ++y)
    for (int x = 0; x < f.width; ++x) {
      if (x >= 400 && x < 624) continue;
      const rgb& p = f.at(x, y);
      if (p.b - p.r >= 40 && p.b >= 100) ++n;
    }
  return n;
}

// The lower third is nearly all panel until the chase view replaces the
// forward view; the ground seen from the chase view is at most about half
// panel-coloured (grey-blue lots and roads).
bool panel_up(const frame& f)
{
  int n = 0, all = 0;
  for (int y = 2 * f.height / 3; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x, ++all) n += is_panel(f.at(x, y)) ? 1 : 0;
  return n > all * 3 / 4;
}

// Pixels below the horizon band that changed between two frames, and the
// 32-pixel cells they fall in.
struct change {
  int pixels = 0;
  int cells = 0;
};

change frame_change(const frame& a, const frame& b)
{
  change c;
  if (a.width != b.width || a.height != b.height) return c;
  std::set<int> cells;
  for (int y = 60; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const rgb& p = a.at(x, y);
      const rgb& q = b.at(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 40) continue;
      ++c.pixels;
      cells.insert((y / 32) * 1000 + x / 32);
    }
  c.cells = static_cast<int>(cells.size());
  return c;
}

TEST(road_frame, low_pass_shows_roads_buildings_and_moving_cars)
{
  temp_dir scripts;
  const std::string script = scripts
                                 .write("low_pass.txt",
                                        "DREF sim/private/controls/perf/kill_fm 1\n"
                                        // No clouds: their shadows would drift over the frame.
                                        "DREF sim/private/controls/clouds/kill_3d 1\n"
                                        "DREF sim/private/controls/reno/draw_cars_05 5\n"
                                        "NEXT_FRAME\nNEXT_FRAME\nNEXT_FRAME\nWAIT 15\nCMND sim/view/chase\nWAIT 900\n")
                                 .string();
  // Some 130 m over the local road that runs north at 122.282 W, heading
  // north up the road grid.
  with_world({"--num_workers=2", "--qa_script=" + script, "--load_acf=Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
              "--start_lat_lon_ele=47.425,-122.2819,240,0"},
             [](Display* display, Window window) {
               frame f;
               int walls = 0;
               // The scenery's build jobs take their time under software
               // rendering: wait for the buildings to be built.
               const bool built = wait_until(
                   [&] {
                     std::this_thread::sleep_for(std::chrono::seconds(2));  // a frame grab is dear
                     f = grab(display, window);
                     if (f.px.empty() || panel_up(f)) return false;
                     walls = building_pixels(f);
                     return walls >= 5000;
                   },
                   std::chrono::seconds(120));
               save_shot(display, window, "low_pass");
               EXPECT_TRUE(built) << walls << " wall pixels";
               if (!built) return;
               // Cars move: a second later a few spots of the frame differ,
               // and only a few, as nothing but the traffic moves.
               std::this_thread::sleep_for(std::chrono::seconds(1));
               const frame later = grab(display, window);
               save_shot(display, window, "low_pass_later");
               const change c = frame_change(f, later);
               EXPECT_GE(c.pixels, 40) << "nothing moved";
               EXPECT_GE(c.cells, 3) << c.pixels << " changed pixels in " << c.cells << " cells";
               EXPECT_LT(c.pixels, f.width * f.height / 20) << "the view itself moved";
             });
}

}  // namespace
