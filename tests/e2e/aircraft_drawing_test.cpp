// One start of the simulator, the default start in the noon sun, steps
// through the views a pilot uses: the forward views show the HUD, nothing
// or the panel; the outside views show the aircraft from where each view
// stands; the 3-D cockpit turns with the pointer. Back in the forward view
// with the panel, the default weather's layers fill part of the sky with
// white puffs. Last, the aircraft goes when aircraft drawing is switched
// off, and with the clouds switched off as well the paused simulator's
// status row says so.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/cloud_pixels.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check);
bool status_row_has_text(Display* display, Window window);

namespace {

// The window's middle, where the chase view puts the aircraft.
constexpr int region_x = 312, region_y = 262, region_w = 400, region_h = 300;

// The unpainted airframe in the light of the sky (grey-blue under the
// default weather's cloud), sunlit or shaded: unlike the grass around the
// airport and the shadows on it, green is never its strongest colour, and
// it is bluer than the grey sky behind it and darker than the runway's
// painted markings.
bool is_airframe(const rgb& p)
{
  return std::max({p.r, p.g, p.b}) > 60 && p.g <= std::max(p.r, p.b) && p.b - p.r > 45 && p.r < 120;
}

int airframe_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, region_x, region_y, region_w, region_h)) n += is_airframe(p) ? 1 : 0;
  return n;
}

// The combiner's green is brighter and purer than any grass or sky.
int hud_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, 212, 184, 600, 400)) n += p.g > 200 && p.r < 140 && p.b < 170 ? 1 : 0;
  return n;
}

// The panel spans the window's width below the horizon: its frame shows
// beside the instruments on both sides, where an outside view has grass or
// sky, and under them, where a forward view sees the runway's grey.
bool panel_shown(Display* d, Window w)
{
  return is_panel(pixel_at(d, w, 300, 650)) && is_panel(pixel_at(d, w, 20, 430)) && is_panel(pixel_at(d, w, 1004, 430));
}

// The runway ahead of the cockpit, below the horizon in the forward view.
constexpr int runway_x = 440, runway_y = 520, runway_w = 144, runway_h = 140;

// Pavement in the light of the sky is never strongest in green, unlike the
// grass around it.
int pavement_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, runway_x, runway_y, runway_w, runway_h)) n += p.g <= std::max(p.r, p.b) ? 1 : 0;
  return n;
}

// How much two frames of the same size differ: the mean channel difference.
double frame_difference(const std::vector<rgb>& a, const std::vector<rgb>& b)
{
  if (a.empty() || a.size() != b.size()) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
  return sum / static_cast<double>(a.size());
}

std::vector<rgb> middle(Display* d, Window w) { return pixels(d, w, region_x, region_y, region_w, region_h); }

// Pixels of two frames of the same place that differ clearly.
int changed_pixels(const std::vector<rgb>& before, const std::vector<rgb>& now)
{
  int n = 0;
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
    n += std::abs(before[i].r - now[i].r) + std::abs(before[i].g - now[i].g) + std::abs(before[i].b - now[i].b) > 60;
  return n;
}

// The tour: after the forward view with the panel that the run starts in,
// the script switches through the views. It waits for each view's camera to
// settle and for two frames drawn after that before it writes a timer line
// into the log, so the frame on screen when the test sees the line is the
// settled view however slow the frames are; the view then holds for the
// test to look at it. The first frames, which load the world, come before
// the first wait counts.
std::string view_tour()
{
  const auto view = [](const char* command, const char* name, int hold_seconds) {
    return std::string("CMND sim/view/") + command + "\nWAIT 1.5\nNEXT_FRAME\nNEXT_FRAME\nTIMER_STOP " + name +
           "\nWAIT " + std::to_string(hold_seconds) + "\n";
  };
  return "NEXT_FRAME\nNEXT_FRAME\nNEXT_FRAME\n"
         "CMND sim/lights/nav_lights_on\nCMND sim/lights/beacon_lights_on\nWAIT 10\n" +
         view("forward_with_nothing", "view_forward_with_nothing", 1) + view("chase", "view_chase", 1) +
         view("tower", "view_tower", 1) + view("circle", "view_circle", 1) + view("runway", "view_runway", 1) +
         view("still_spot", "view_still_spot", 1) + view("linear_spot", "view_linear_spot", 1) +
         view("free_camera", "view_free_camera", 1) +
         view("3d_cockpit_mouse_look", "view_3d_cockpit_mouse_look", 14) +
         view("forward_with_hud", "view_forward_with_hud", 4) +
         view("forward_with_panel", "view_forward_with_panel", 7) + view("chase", "view_chase_again", 4) +
         "DREF sim/private/controls/perf/kill_planes 1\nWAIT 6\n"
         "DREF sim/private/controls/clouds/kill_3d 1\nNEXT_FRAME\nNEXT_FRAME\nTIMER_STOP clouds_off\nWAIT 4\n"
         "CMND sim/operation/pause_toggle\nTIMER_STOP paused\nWAIT 900\n";
}

// Waits for the script's line saying the view is on screen, then saves the
// frame.
std::vector<rgb> look_at_view(Display* d, Window w, const char* name)
{
  const std::string line = std::string("TIMER: ") + name + " ";
  EXPECT_TRUE(wait_until([&] { return read_file(install_dir + "Log.txt").find(line) != std::string::npos; },
                         std::chrono::seconds(90)))
      << "the script never switched to " << name;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  save_shot(d, w, name);
  return middle(d, w);
}

}  // namespace

TEST(aircraft_drawing, every_view_shows_what_it_says_under_the_default_weathers_clouds_and_paused_the_status_row_says_so)
{
  temp_dir scripts;
  const std::string script = scripts.write("views.txt", view_tour()).string();
  with_world({"--num_workers=2", "--qa_script=" + script}, [](Display* display, Window window) {
    // Running, the status row is open sky.
    EXPECT_FALSE(status_row_has_text(display, window));
    look_at_view(display, window, "view_forward_with_nothing");
    EXPECT_LT(hud_pixels(display, window), 50) << "the forward view with nothing shows the HUD";
    EXPECT_FALSE(panel_shown(display, window)) << "the forward view with nothing shows the panel";
    // Seconds into the flight, long before the background builders would
    // have got to the airport: the runway ahead is pavement, not grass.
    EXPECT_GT(pavement_pixels(display, window), runway_w * runway_h * 3 / 4) << "the runway ahead is grass";

    const std::vector<rgb> chase = look_at_view(display, window, "view_chase");
    const int near = airframe_pixels(display, window);
    EXPECT_GT(near, 3000) << "the chase view shows too little of the aircraft";
    const std::vector<rgb> tower = look_at_view(display, window, "view_tower");
    EXPECT_LT(airframe_pixels(display, window), near / 4) << "the tower view is not far from the aircraft";
    EXPECT_GT(frame_difference(tower, chase), 10.0) << "the tower view looks as the chase view does";
    const std::vector<rgb> circle = look_at_view(display, window, "view_circle");
    EXPECT_GT(airframe_pixels(display, window), 3000) << "the circle view shows too little of the aircraft";
    const std::vector<rgb> runway = look_at_view(display, window, "view_runway");
    EXPECT_GT(frame_difference(runway, circle), 10.0) << "the runway view looks as the circle view does";
    EXPECT_GT(frame_difference(runway, tower), 10.0) << "the runway view looks as the tower view does";
    for (const char* spot : {"view_still_spot", "view_linear_spot", "view_free_camera"}) {
      look_at_view(display, window, spot);
      EXPECT_FALSE(panel_shown(display, window)) << spot << " shows the panel";
    }

    // The 3-D cockpit: the pointer near the left and then the right edge
    // turns the head, and the frame with it.
    look_at_view(display, window, "view_3d_cockpit_mouse_look");
    XWarpPointer(display, None, window, 0, 0, 0, 0, 300, 400);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::vector<rgb> left = middle(display, window);
    save_shot(display, window, "view_3d_cockpit_pointer_left");
    XWarpPointer(display, None, window, 0, 0, 0, 0, 724, 400);
    XFlush(display);
    // However slow the frames, the head turns within the view's hold.
    double turned = 0.0;
    EXPECT_TRUE(wait_until([&] { return (turned = frame_difference(middle(display, window), left)) > 10.0; },
                           std::chrono::seconds(10)))
        << "the 3-D cockpit does not turn with the pointer: " << turned;
    save_shot(display, window, "view_3d_cockpit_pointer_right");
    XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
    XFlush(display);

    look_at_view(display, window, "view_forward_with_hud");
    int hud = 0;
    EXPECT_TRUE(wait_until([&] { return (hud = hud_pixels(display, window)) > 400; }, std::chrono::seconds(3)))
        << "only " << hud << " HUD pixels in the forward-with-HUD view";
    save_shot(display, window, "view_forward_with_hud");
    look_at_view(display, window, "view_forward_with_panel");
    EXPECT_TRUE(panel_shown(display, window)) << "the forward view with the panel does not show the panel";
    // A minute into the flight the default weather's buckets are built; on
    // a loaded machine their puffs come a few frames later.
    float clouds = 0.0f;
    EXPECT_TRUE(wait_until([&] { return (clouds = cloud_share(display, window)) > 0.05f; }, std::chrono::seconds(6)))
        << "cloud share " << clouds;
    const std::vector<rgb> with_aircraft = look_at_view(display, window, "view_chase_again");
    const int shown = airframe_pixels(display, window);
    EXPECT_GT(shown, 3000) << "the chase view shows too little of the aircraft";
    // The airframe is what goes when aircraft drawing is switched off: the
    // sky-lit runway markings behind it look as blue as the airframe does.
    int gone = 0;
    EXPECT_TRUE(wait_until([&] {
      gone = changed_pixels(with_aircraft, middle(display, window));
      return gone > shown / 2;
    })) << "only " << gone << " pixels changed with aircraft drawing off, of " << shown << " airframe pixels";
    save_shot(display, window, "view_aircraft_hidden");

    // The status row stands in the sky, clear once the clouds are switched
    // off; paused, the row says so.
    look_at_view(display, window, "clouds_off");
    EXPECT_FALSE(status_row_has_text(display, window)) << "text in the status row before the pause";
    look_at_view(display, window, "paused");
    EXPECT_TRUE(wait_until([&] { return status_row_has_text(display, window); })) << "no paused text";
    save_shot(display, window, "paused");
  });
}
