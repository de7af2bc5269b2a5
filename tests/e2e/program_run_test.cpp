// Runs the real editors in the assembled install folder on the test's X
// display: each starts, opens its window until the window manager's close
// request arrives, then shuts down cleanly.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/watchdog.h"

namespace {

// The key lines of a text preference file, after its two header lines.
std::map<std::string, std::string> pref_values(const std::string& text)
{
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string line;
  for (int header = 0; header < 2 && std::getline(in, line); ++header) {
  }
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    out[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return out;
}

class program_run : public ::testing::Test {
 protected:
  void SetUp() override
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "no X display";
  }
  void TearDown() override
  {
    if (display_) XCloseDisplay(display_);
  }

  // The program's window once it is on screen, 0 if none came.
  Window wait_for_window(const std::set<Window>& before) { return wait_for_program_window(display_, before); }

  Display* display_ = nullptr;
};

}  // namespace

// The simulator's own run (its frames, the close request, its log) is
// checked by the noon run of sky_frame_test.cpp.

// Each editor opens its window, ends on the close request and logs its own
// name. It keeps its window in its own group of the shared
// screen-resolution file and never writes the simulator's files: after a
// run of each editor the simulator's files are byte for byte what they
// were, and every value of the shared file outside the editor's group is
// unchanged. One start of each editor checks both.
TEST_F(program_run, the_editors_open_their_window_end_on_the_close_request_and_leave_the_simulators_preferences)
{
  watchdog guard("editor runs", std::chrono::seconds(170));
  saved_sim_prefs saved;
  const std::string& folder = saved_sim_prefs::folder;
  std::filesystem::create_directories(folder);
  std::string binary(973, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 + 1);
  const std::map<std::string, std::string> files = {
      {"Zarvex.prf", "I\n10 version\n_save_preferences 1\n_acf_path_rel0 Aircraft/A/a.acf\n"
                     "_acf_path_rel1 Aircraft/B/b.acf\n_acf_path_rel2 Aircraft/C/c.acf\n"
                     "_acf_path_rel3 Aircraft/D/d.acf\n"},
      {"Zarvex Calibration.prf", "I\n10 version\n_PFC_axis_cen3 70.000000\n"},
      {"Zarvex Binary.prf", binary},
      {"Zarvex Screen Res.prf",
       "I\n10 version\n_x_res_wind_HWR 1100\n_y_res_wind_HWR 800\n_x_res_full_HWR 1280\n_y_res_full_HWR 1024\n"
       "_x_res_wind_KVX 640\n_y_res_wind_KVX 480\n_x_res_full_KVX 800\n_y_res_full_KVX 600\n"
       "_x_res_wind_ALL 1024\n_y_res_wind_ALL 768\n_x_res_full_ALL 1280\n_y_res_full_ALL 1024\n"
       "_is_full_HWR 0\n_bpp_full_HWR 32\n_hz_full_HWR 60\n_is_full_KVX 0\n_bpp_full_KVX 16\n_hz_full_KVX 75\n"
       "_is_full_ALL 0\n_bpp_full_ALL 24\n_hz_full_ALL 85\n_sound_driver Speaker One\n_use_vsync1 0\n"
       "_use_vsync2 0\n_lang 0\n_alias_req 0\n_keylist_up 1\n_prefs_found 1\n_sec_mon_inuse 0\n"},
  };
  const struct {
    const char* program;
    const char* group;  // its own group of the shared file
    int window_dx, window_dy;
  } editors[] = {{"Hullwright", "_HWR", 1100, 800}, {"Wingsmith", "_ALL", 1024, 768}};

  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.program);
    for (const auto& [name, text] : files) std::ofstream(folder + name, std::ios::binary) << text;

    const std::set<Window> before = top_level_windows(display_);
    running_program program(editor.program, {});
    const Window window = wait_for_window(before);
    ASSERT_NE(window, 0u) << "no window came up";
    XWindowAttributes size{};
    XGetWindowAttributes(display_, window, &size);
    EXPECT_EQ(size.width, editor.window_dx);
    EXPECT_EQ(size.height, editor.window_dy);
    send_close_request(display_, window);
    int status = -1;
    ASSERT_TRUE(wait_until([&] { return program.poll_exit(status); }));
    EXPECT_EQ(status, 0);
    EXPECT_NE(read_file(install_dir + "Log.txt").find(std::string("Zarvex 10.00 Beta 5 ") + editor.program + " 100005"),
              std::string::npos)
        << "the editor's log does not name it";

    SCOPED_TRACE("the editor leaves the simulator's preferences as they were");
    for (const auto& [name, text] : files) {
      const std::string now = read_file(folder + name);
      if (name != "Zarvex Screen Res.prf") {
        EXPECT_TRUE(now == text) << name << " changed";
        continue;
      }
      std::map<std::string, std::string> kept = pref_values(text);
      std::map<std::string, std::string> written = pref_values(now);
      for (auto* values : {&kept, &written})
        std::erase_if(*values, [&](const auto& kv) { return kv.first.ends_with(editor.group); });
      EXPECT_EQ(written, kept);
    }
  }
}
