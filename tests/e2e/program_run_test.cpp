// Runs the real programs in the assembled install folder on the test's X
// display: each starts, opens its window and draws frames until the window
// manager's close request arrives, then shuts down cleanly.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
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

TEST_F(program_run, zarvex_draws_frames_and_ends_on_the_close_request)
{
  watchdog guard("Zarvex run", std::chrono::seconds(170));
  const noon_start noon;  // the check below wants a daylit sky
  // The run's sound goes to a wave file through OpenAL's file writer.
  const temp_dir sound;
  const std::string mix = sound.str() + "mix.wav";
  sound.write("alsoft.conf", "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n[wave]\nfile=" + mix + "\n");
  setenv("ALSOFT_CONF", (sound.str() + "alsoft.conf").c_str(), 1);
  const std::set<Window> before = top_level_windows(display_);
  running_program zarvex("Zarvex", {"--num_workers=2"});
  const Window window = wait_for_window(before);
  ASSERT_NE(window, 0u) << "no window came up";

  // The frames run: with the pointer at the top of the window the menu bar
  // is drawn there, darker than the sky the world frame leaves below it.
  rgb bar{}, below{};
  EXPECT_TRUE(wait_until([&] {
    XWarpPointer(display_, None, window, 0, 0, 0, 0, 100, 4);
    XFlush(display_);
    bar = pixel_at(display_, window, 300, 2);
    below = pixel_at(display_, window, 300, 120);
    return below.r + below.g + below.b > bar.r + bar.g + bar.b + 60;
  })) << "bar " << bar.r << "," << bar.g << "," << bar.b << " below " << below.r << "," << below.g << ","
      << below.b;

  send_close_request(display_, window);
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);

  const std::string log = read_file(install_dir + "Log.txt");
  EXPECT_EQ(log.rfind("log.txt for Zarvex 10.00 Beta 5 Zarvex 100005 compiled on ", 0), 0u) << log.substr(0, 200);
  EXPECT_NE(log.find("\nVelmora folder:'" + install_dir + "', case sensitive=1\n\n"), std::string::npos);
  EXPECT_NE(log.find("'--num_workers'='2'"), std::string::npos);
  EXPECT_NE(log.find("threaded_avail   : "), std::string::npos);
  EXPECT_NE(log.find("I found the following scenery packages"), std::string::npos);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
  EXPECT_NE(log.find("OpenAL version   : 1.1\n"), std::string::npos);
  EXPECT_NE(log.find("OpenAL hardware  : "), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(mix), 10000u) << "the mix was not recorded";
}

// Each editor opens its window with its menu bar up, and quits on the
// window's close request with status 0, leaving the simulator's own
// preference files byte for byte as they were (the shared screen-resolution
// file is the next test's). Hullwright is used as a person does:
// the light single is opened from its File menu with the pointer and drawn,
// and a key binding switches its design view to wire-frame, which its own
// preference file keeps.
TEST_F(program_run, the_editors_open_their_window_and_end_on_the_close_request)
{
  watchdog guard("editor runs", std::chrono::seconds(170));
  std::map<std::string, std::optional<std::string>> sim_prefs;
  for (const char* name : saved_sim_prefs::names) {
    if (std::string(name) == "Zarvex Screen Res.prf") continue;
    const std::string path = saved_sim_prefs::folder + name;
    sim_prefs[path] = std::filesystem::exists(path) ? std::optional(read_file(path)) : std::nullopt;
  }
  for (const char* editor : {"Hullwright", "Wingsmith"}) {
    SCOPED_TRACE(editor);
    const bool hullwright = std::string(editor) == "Hullwright";
    const std::set<Window> before = top_level_windows(display_);
    const std::string own_prefs = saved_sim_prefs::folder + editor + ".prf";
    std::filesystem::remove(own_prefs);
    // The aircraft edited last is gone: the editor starts on a new design,
    // which draws nothing, and its Open dialog starts in that folder.
    const std::string light_single = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    if (hullwright)
      std::ofstream(own_prefs) << "I\n10 version\n_acf_path_rel Aircraft/General Aviation/Pipit 4/gone.acf\n";
    running_program program(editor, {});
    const Window window = wait_for_window(before);
    ASSERT_NE(window, 0u) << "no window came up";
    XWindowAttributes size{};
    XGetWindowAttributes(display_, window, &size);
    const pointer_driver user(display_, window, size.width, size.height);
    // With no window open the editor's menu bar stays up wherever the
    // pointer is: its titles are the brightest pixels of the top strip.
    EXPECT_TRUE(wait_until([&] {
      for (const rgb& p : pixels(display_, window, 0, 4, 300, 10))
        if (pointer_driver::is_text(p)) return true;
      return false;
    })) << "no menu bar";

    if (hullwright) {
      // The airframe's lit white and grey surfaces, against the view's
      // darker blue-grey backdrop, as a share of the view below the bar.
      const auto airframe_share = [&] {
        const std::vector<rgb> view = pixels(display_, window, 0, 30, size.width, size.height - 30);
        const auto lit = std::count_if(view.begin(), view.end(), [](const rgb& p) { return p.r + p.g + p.b > 450; });
        return view.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(view.size());
      };
      EXPECT_LT(airframe_share(), 0.001) << "the new design drew something";
      constexpr int file_menu = 1, open_item = 1;  // About, File, ...; New Aircraft, Open Aircraft, ...
      ASSERT_TRUE(user.choose(file_menu, open_item)) << "the File menu did not open";
      ASSERT_TRUE(user.dialog_up(open_box)) << "no open dialog";
      ASSERT_TRUE(user.move_selection(steps_to_file(install_dir + light_single))) << "the list did not take the keys";
      const auto [x, y] = user.at(open_box, open_x, button_y);
      user.click(x, y);
      // The wings, fuselage and tail, not only the propeller and the gear.
      double share = 0.0;
      EXPECT_TRUE(wait_until([&] { return (share = airframe_share()) > 0.02; })) << "airframe share " << share;
      save_shot(display_, window, "hullwright_light_single");
      EXPECT_NE(read_file(install_dir + "Log.txt").find("Hullwright opened " + light_single), std::string::npos);
      user.move(size.width / 2, size.height / 2);
      user.key(XK_space);  // the wire-frame view
      EXPECT_TRUE(wait_until([&] { return airframe_share() < share / 2; })) << "the key changed nothing";
    }

    send_close_request(display_, window);
    int status = -1;
    ASSERT_TRUE(wait_until([&] { return program.poll_exit(status); }));
    EXPECT_EQ(status, 0);
    EXPECT_NE(read_file(install_dir + "Log.txt").find(std::string("Zarvex 10.00 Beta 5 ") + editor + " 100005"),
              std::string::npos);
    if (hullwright) {
      const std::string own = read_file(own_prefs);
      EXPECT_NE(own.find("\n_draw_type 55\n"), std::string::npos) << "the wire-frame key was not kept";
      EXPECT_NE(own.find("\n_acf_path_rel " + light_single + "\n"), std::string::npos);
      EXPECT_NE(read_file(saved_sim_prefs::folder + "Hullwright Keys.prf").find("S CTRL zav/operation/save\n"),
                std::string::npos);
      std::filesystem::remove(own_prefs);
    }
    for (const auto& [path, text] : sim_prefs) {
      const bool exists = std::filesystem::exists(path);
      EXPECT_EQ(exists, text.has_value()) << path;
      if (exists && text) {
        EXPECT_TRUE(read_file(path) == *text) << path << " changed";
      }
    }
  }
}

// An editor keeps its window in its own group of the shared screen-resolution
// file and never writes the simulator's files: after a run of each editor
// the simulator's files are byte for byte what they were, and every value of
// the shared file outside the editor's group is unchanged.
TEST_F(program_run, the_editors_leave_the_simulators_preferences_as_they_were)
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
