// The forward-with-HUD view: the head-up display's green ladder, boresight
// and tapes stand over the outside view, whatever the HUD switch.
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

TEST(hud_view, forward_with_hud_shows_the_head_up_symbols)
{
  temp_dir scripts;
  const std::string script = scripts.write("hud.txt", "WAIT 1\nCMND sim/view/forward_with_hud\nWAIT 600\n").string();
  with_world({"--num_workers=2", "--qa_script=" + script}, [](Display* display, Window window) {
    int shown = 0;
    EXPECT_TRUE(wait_until([&] {
      shown = std::max(shown, hud_pixels(display, window));
      return shown > 400;
    })) << "only " << shown << " HUD pixels in the forward-with-HUD view";
    save_shot(display, window, "forward_with_hud");
  });
}
