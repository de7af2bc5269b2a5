// The forward-with-HUD view: the head-up display's green ladder, boresight
// and tapes stand over the outside view, whatever the HUD switch; and the
// paused simulator's status row.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check);
bool status_row_has_text(Display* display, Window window);

namespace {

// The combiner's green is brighter and purer than any grass or sky.
bool is_hud_green(const rgb& p) { return p.g > 200 && p.r < 140 && p.b < 170; }

int hud_pixels(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, 212, 184, 600, 400)) n += is_hud_green(p) ? 1 : 0;
  return n;
}

}  // namespace

// The same run pauses the simulator, and the status row says so; the row
// is above the HUD's symbols, so each check reads its own pixels.
TEST(hud_view, forward_with_hud_shows_the_head_up_symbols_and_paused_the_status_row_says_so)
{
  temp_dir scripts;
  const std::string script =
      scripts
          .write("hud.txt", "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 1\nCMND sim/view/forward_with_hud\n"
                 "CMND sim/operation/pause_toggle\nWAIT 900\n")
          .string();
  std::vector<std::string> args = {"--num_workers=2", "--qa_script=" + script};
  for (const std::string& o : plain_scenery_options()) args.push_back(o);
  with_world(args, [](Display* display, Window window) {
    {
      SCOPED_TRACE("forward with HUD shows the head-up symbols");
      int shown = 0;
      EXPECT_TRUE(wait_until([&] {
        shown = std::max(shown, hud_pixels(display, window));
        return shown > 400;
      })) << "only " << shown << " HUD pixels in the forward-with-HUD view";
      save_shot(display, window, "forward_with_hud");
    }
    SCOPED_TRACE("paused, the status row says so");
    EXPECT_TRUE(wait_until([&] { return status_row_has_text(display, window); })) << "no paused text";
  });
}
