// Runs the real programs in the assembled install folder on the test's X
// display: each starts, opens its window and draws frames until the window
// manager's close request arrives, then shuts down cleanly. (The
// simulator's own start, frames, sound and close request are checked in
// the sky run's start, sky_frame_test.cpp.)
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "acdraw/panel_paths.h"
#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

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
  // With no window open an editor's menu bar stays up wherever the pointer
  // is: its titles are the brightest pixels of the top strip.
  bool wait_for_menu_bar(Window window)
  {
    return wait_until([&] {
      for (const rgb& p : pixels(display_, window, 0, 4, 300, 10))
        if (pointer_driver::is_text(p)) return true;
      return false;
    });
  }

  Display* display_ = nullptr;
};

}  // namespace

// The topmost pixel of Wingsmith's lift curve (pure green) in a window
// column, counted from the window's bottom as the plot counts; -1 if none.
int lift_top(Display* d, Window w, int x, int window_dy)
{
  const std::vector<rgb> column = pixels(d, w, x, 0, 1, window_dy);
  for (int y = 0; y < static_cast<int>(column.size()); ++y) {
    const rgb& p = column[static_cast<std::size_t>(y)];
    if (p.g > 200 && p.r < 80 && p.b < 80) return window_dy - 1 - y;
  }
  return -1;
}

const std::string reshaped_single = "Aircraft/General Aviation/Pipit 4/e2ereshaped.acf";

// What read() takes from a design file as the simulator loads it, or
// nothing when the simulator refuses the file.
template <class Read>
auto loaded_design(const std::string& acf, Read read) -> std::optional<decltype(read(veh[0]))>
{
  flt.assign(1, flt_class{});
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = acf;
  const std::string saved_app_path = app_path;
  app_path = install_dir;
  std::optional<decltype(read(veh[0]))> out;
  if (veh[0].IO_veh(0) == 1) out = read(veh[0]);
  app_path = saved_app_path;
  veh.clear();
  flt.clear();
  return out;
}

// The fuselage of a design file as the simulator reads it.
std::optional<veh_part_class> loaded_fuselage(const std::string& acf)
{
  return loaded_design(acf, [](const veh_class& v) { return v.part[56]; });
}

// File > Save As in an editor: the name typed with the pointer on the Save
// button, which is then clicked; done when the file `saved` (install-relative)
// is there.
void save_as(const pointer_driver& user, const char* name, const std::string& saved)
{
  constexpr int file_menu = 1, save_as_item = 4;
  ASSERT_TRUE(user.choose(file_menu, save_as_item)) << "the File menu did not open";
  ASSERT_TRUE(user.dialog_up(save_box)) << "no save dialog";
  const auto [sx, sy] = user.at(save_box, save_x, button_y);
  user.move(sx, sy);
  user.type(name);
  user.settle();
  user.press_and_release();
  ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(install_dir + saved); })) << "nothing saved";
}

// In Hullwright's fuselage window a point of the fourth station card is
// dragged 20 px down with the real pointer, the edit is undone and redone
// with the keys, and Save As writes the design under a new name; a second
// Save of the unchanged design writes the same bytes. The simulator's
// loader then finds that station's point lower by the dragged share of the
// body's size, its mirror with it, and nothing else moved.
void reshape_the_fuselage(const pointer_driver& user, int height, const std::string& light_single)
{
  const std::string& saved = reshaped_single;
  std::filesystem::remove(install_dir + saved);
  constexpr int standard_menu = 3, fuselage_item = 9;  // About, File, Edit, Standard; Viewpoint ... Fuselage
  ASSERT_TRUE(user.choose(standard_menu, fuselage_item)) << "the Standard menu did not open";
  // The fourth card's grid: 70 px wide from x 277, centred on height 279.
  const int x = 277 + 35, y = height - 1 - 279;
  // The card's centre line, bright on the window's dark ground, which
  // shows between the cards (the aircraft view's plate is light).
  const auto grid_drawn = [&] {
    const std::vector<rgb> line = pixels(user.display(), user.window(), 277, y, 70, 1);
    const rgb gap = pixel_at(user.display(), user.window(), 277 + 75, y);
    return gap.r + gap.g + gap.b < 250 &&
           std::count_if(line.begin(), line.end(), [](const rgb& c) { return c.r + c.g + c.b > 300; }) > 40;
  };
  ASSERT_TRUE(wait_until(grid_drawn)) << "no station cards";
  save_shot(user.display(), user.window(), "hullwright_fuselage_window");
  user.move(x, y);
  user.settle();
  user.button(true);
  user.settle();
  user.move(x, y + 20);
  user.settle();
  user.button(false);
  user.settle();
  save_shot(user.display(), user.window(), "hullwright_fuselage_dragged");
  user.key(XK_z);
  user.settle();
  user.key(XK_y);
  user.settle();
  user.move(15, 9);  // the window's close box: the menu bar shows again
  user.settle();
  user.press_and_release();
  ASSERT_TRUE(wait_until([&] { return !grid_drawn(); })) << "the fuselage window did not close";
  ASSERT_NO_FATAL_FAILURE(save_as(user, "e2ereshaped", saved));
  constexpr int file_menu = 1, save_item = 3;
  const std::string first = read_file(install_dir + saved);
  const auto written = std::filesystem::last_write_time(install_dir + saved);
  ASSERT_TRUE(user.choose(file_menu, save_item)) << "the File menu did not open";
  EXPECT_TRUE(wait_until([&] { return std::filesystem::last_write_time(install_dir + saved) != written; }))
      << "the second save wrote nothing";
  EXPECT_TRUE(read_file(install_dir + saved) == first) << "the second save changed the file";

  const std::optional<veh_part_class> before = loaded_fuselage(light_single), after = loaded_fuselage(saved);
  ASSERT_TRUE(before && after) << "the simulator's loader refused a file";
  float extent = 0.0f;
  for (int s = 0; s < before->s_dim; ++s)
    for (int r = 0; r < before->r_dim; ++r)
      extent = std::max({extent, std::fabs(before->geo_xyz[s][r][0]), std::fabs(before->geo_xyz[s][r][1])});
  int moved = 0;
  for (int s = 0; s < before->s_dim; ++s)
    for (int r = 0; r < before->r_dim; ++r) {
      const float dy = after->geo_xyz[s][r][1] - before->geo_xyz[s][r][1];
      // The cards' number fields hold what they show to their 0.01 ft.
      if (std::fabs(dy) < 0.01f) continue;
      ++moved;
      EXPECT_EQ(s, 3);
      EXPECT_NEAR(dy, -20.0f / 70.0f * extent, 2.0f / 70.0f * extent) << "station " << s << " point " << r;
    }
  EXPECT_EQ(moved, 2) << "the point and its mirror";
  // The skin's area and moments, which the simulator's mass properties are
  // built from, follow the new shape.
  float area[2] = {}, jx[2] = {}, jy[2] = {}, jz[2] = {};
  veh_part_class shapes[2] = {*before, *after};
  for (int i = 0; i < 2; ++i) shapes[i].get_part_mi_s(0.0f, 0.0f, 0.0f, &area[i], &jx[i], &jy[i], &jz[i]);
  EXPECT_NE(area[0], area[1]);
  EXPECT_NE(jx[0], jx[1]);
  std::filesystem::remove(install_dir + saved);
}

// A parameter window of the editor, centred in the program's window as the
// window code centres it; its points from its lower-left corner, y upward.
struct editor_box {
  int id, menu, item, tabs;
  int w, h;
  bool one_row = false;  // its eleventh tab stays on the first row
  int org_x(int window_dx) const { return (window_dx - w + 1) / 2; }
  int org_y(int window_dy) const { return (window_dy - h + 1) / 2; }
};

const std::string parameters_single = "Aircraft/General Aviation/Pipit 4/e2eparams.acf";
const std::string airliner = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
const std::string parameters_airliner = "Aircraft/Heavy Metal/B747-400 Ostrel/e2eairliner.acf";
// Named to sort in the middle of the install's weapons, where the open
// dialog's selection starts.
const std::string saved_weapon = "Weapons/hwre2e.WPN";

// What the simulator's loader reads of the engine power, the right wing,
// the gear, the flaps and the first hard-point of a design file.
struct carried_design {
  float power = 0.0f, semi_length = 0.0f, nose_gear_aft = 0.0f, flap_detent_2 = 0.0f, flap_detent_3 = 0.0f;
  std::string hard_point_file;
  int hard_point_weapon_type = -1, hard_point_weapon_read = 0;
};
std::optional<carried_design> loaded_carriage(const std::string& acf)
{
  return loaded_design(acf, [](const veh_class& v) {
    return carried_design{v.acf_power_max_limit,
                          v.wing[9].semilen_SEG,
                          v.gear[0].gear_z - v.gear[1].gear_z,
                          v.acf_flap1_dn[2],
                          v.acf_flap1_dn[3],
                          v.wpna[0].v10_att_file_stl,
                          v.wpn[0].type,
                          v.wpn[0].file_ok};
  });
}

// The rows of the open dialog's list in the folder of `entry`, which
// steps_to_file counts from the middle one.
int listed_rows(const std::filesystem::path& entry)
{
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(entry.parent_path())) {
    const std::string name = e.path().filename().string();
    const bool acf = name.size() > 4 && (name.ends_with(".acf") || name.ends_with(".ACF"));
    if (!name.empty() && name[0] != '.' && (e.is_directory() || acf)) ++n;
  }
  return n;
}

// How often the editor's log says it opened a design.
int opens_of(const std::string& acf)
{
  const std::string log = read_file(install_dir + "Log.txt"), line = "Hullwright opened " + acf + "\n";
  int n = 0;
  for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
  return n;
}

// Opens an install aircraft from the File menu's Open dialog as a person
// does: the dialog starts in the open design's folder, two Backspaces go up
// to the aircraft folder, each folder on the way is chosen with the arrow
// keys and the Open button, and the file with the arrow keys and Return.
void open_install_aircraft(const pointer_driver& user, const std::string& acf)
{
  const int opens_before = opens_of(acf);
  constexpr int file_menu = 1, open_item = 1;
  ASSERT_TRUE(user.choose(file_menu, open_item)) << "the File menu did not open";
  // After an earlier dialog the window outside this one may keep that
  // dialog's picture: the open dialog is up when its Cancel button stands
  // out from its ground.
  ASSERT_TRUE(wait_until([&] {
    const auto [bx, by] = user.at(open_box, cancel_x - 15, button_y);
    const auto [gx, gy] = user.at(open_box, cancel_x - 15, button_y + 30);
    const rgb button = pixel_at(user.display(), user.window(), bx, by);
    const rgb ground = pixel_at(user.display(), user.window(), gx, gy);
    return button.r + button.g + button.b > ground.r + ground.g + ground.b + 20;
  })) << "no open dialog";
  user.settle();
  // The dialog's file list; each step waits for the list of the folder it
  // goes to, or the next would read the folder before.
  const auto list = [&] {
    const auto [x, y] = user.at(open_box, 6, 294);
    std::vector<int> packed;
    for (const rgb& c : pixels(user.display(), user.window(), x, y, 298, 228)) packed.push_back(c.r + 256 * (c.g + 256 * c.b));
    return packed;
  };
  const auto step = [&](const auto& go) {
    const std::vector<int> before = list();
    go();
    const bool moved = wait_until([&] { return list() != before; }, std::chrono::seconds(20));
    user.settle();
    return moved;
  };
  for (int up = 0; up < 2; ++up) ASSERT_TRUE(step([&] { user.key(XK_BackSpace); })) << "Backspace went nowhere";
  std::string at = "Aircraft/";
  std::string rest = acf.substr(at.size());
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    at += rest.substr(0, slash);
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    // A folder the dialog opens gives up the keys, so its list is clicked;
    // in a short list the click chooses a row of its own. From the top row,
    // which enough Ups reach from any row, the Downs count out the entry.
    const int steps = steps_to_file(install_dir + at), row = steps + listed_rows(install_dir + at) / 2;
    if (steps != 0) {
      const auto [lx, ly] = user.at(open_box, 150, 180);
      ASSERT_TRUE(step([&, lx = lx, ly = ly] { user.click(lx, ly); })) << "the list did not take the keys at " << at;
      for (int i = 0; i < listed_rows(install_dir + at); ++i) user.key(XK_Up);
      for (int i = 0; i < row; ++i) user.key(XK_Down);
      user.settle();
    }
    if (rest.empty()) break;
    const auto [x, y] = user.at(open_box, open_x, button_y);
    ASSERT_TRUE(step([&, x = x, y = y] { user.click(x, y); })) << "the dialog did not go into " << at;
    at += "/";
  }
  // A Return or click that comes in the frames right after the arrows can
  // be lost: each is given a few seconds before the next try.
  const auto opened = [&] { return opens_of(acf) > opens_before; };
  for (int attempt = 0; attempt < 4 && !opened(); ++attempt) {
    user.settle();
    if (attempt % 2 == 0) {
      user.key(XK_Return);
    } else {
      const auto [x, y] = user.at(open_box, open_x, button_y);
      user.click(x, y);
    }
    wait_until(opened, std::chrono::seconds(5));
  }
  ASSERT_TRUE(opened()) << acf << " was not opened";
}

// Every parameter window and tab of the editor is opened from its menu and
// its tabs with the real pointer, and each tab's frame is read back: it
// changed from the frame before and shows its labelled fields. On the
// airliner, opened from the File menu, the first screen set's windows are
// shown, a new engine power and a new wing span are typed into their
// fields and Save As writes the design; the simulator's loader then finds
// the typed values. On the light single the other windows are shown: its
// nose gear is moved a foot aft and its second flap detent
// raised by ten degrees with the digit arrows; an install weapon is loaded,
// made a heat-seeking missile and saved as a new weapon file, and the first
// hard-point is given that file; Save As writes the design. The simulator's
// loader then finds the new gear and detent, and carries the new weapon on
// the hard-point.
void edit_the_parameter_screens(const pointer_driver& user, int width, int height, const std::string& light_single,
                                bool on_airliner)
{
  for (const std::string& f : {parameters_single, parameters_airliner, saved_weapon})
    std::filesystem::remove(install_dir + f);
  constexpr int standard_menu = 3, expert_menu = 4;
  const editor_box first_share[] = {
      {600, standard_menu, 0, 4, 1024, 768},         // Viewpoint
      {601, standard_menu, 1, 4, 1024, 768},         // Instrument Limits
      {605, standard_menu, 4, 6, 1024, 768},         // Engines
      {606, standard_menu, 5, 11, 1024, 768, true},  // Systems
      {608, standard_menu, 6, 8, 1020, 760},         // Wings
      {609, standard_menu, 7, 20, 1020, 756},        // Misc Wings
      {610, standard_menu, 8, 2, 1020, 724},         // Engine Pylons
  };
  const editor_box second_share[] = {
      {614, standard_menu, 11, 2, 1024, 768},        // Misc Objects
      {618, standard_menu, 14, 5, 1020, 768},        // Control Geometry
      {620, standard_menu, 15, 3, 1020, 764},        // Landing Gear
      {622, standard_menu, 16, 4, 1024, 742},        // Weight & Balance
      {900, expert_menu, 0, 8, 1024, 722},           // Foils
      {902, expert_menu, 1, 1, 1014, 750},           // VTOL Controls
      {903, expert_menu, 2, 1, 1024, 764},           // Special Controls
      {904, expert_menu, 3, 1, 1024, 764},           // Special Equipment
      {906, expert_menu, 4, 3, 1024, 688},           // Artificial Stability
      {909, expert_menu, 6, 3, 1024, 736},           // Weapon Geo: the weapon is made before it is carried
      {908, expert_menu, 5, 2, 1024, 674},           // Default Weapons
      {911, expert_menu, 7, 10, 1024, 768},          // Texture Region Select
      {912, expert_menu, 8, 1, 1024, 768},           // Part Visibility
  };
  // The typed values: 23456.78 hp in the seven cells of the power field,
  // 123.45 ft in the five of the wing's semi-length.
  const std::string typed_power = "2345678", typed_semi_length = "12345";
  constexpr float typed_power_hp = 23456.78f, typed_semi_length_ft = 123.45f;
  const auto window_pixels = [&] { return pixels(user.display(), user.window(), 0, 0, width, height); };
  // The waits below read large blocks of the window: between reads the
  // program gets the processor to draw its next frame.
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
  // The aircraft view's even plate, which no window shows over its body.
  const rgb plate = pixel_at(user.display(), user.window(), 20, 40);
  const auto tour = [&](const editor_box& b) {
    SCOPED_TRACE(::testing::Message() << "window " << b.id);
    const int ox = b.org_x(width), oy = b.org_y(height);
    const auto at = [&](int x, int y) { return std::pair<int, int>{ox + x, height - 1 - (oy + y)}; };
    const auto click_at = [&](int x, int y, bool settle = true) {
      const auto [px, py] = at(x, y);
      user.click(px, py);
      if (settle) user.settle();
    };
    // A click in a number field's cells (not on its arrows) puts the keys
    // on its first cell; the digits typed then fill its cells from the left,
    // each taking effect as it is typed (Return would close the window).
    const auto type_into = [&](int x, int y, const std::string& digits) {
      click_at(x + 5, y + 3);
      user.type(digits);
      user.settle();
    };
    // The share of the window's body that shows the aircraft view's plate,
    // and its count of text pixels.
    const auto body_counts = [&] {
      const std::vector<rgb> body = pixels(user.display(), user.window(), ox, height - oy - b.h + 56, b.w, b.h - 76);
      const auto plate_like = std::count_if(body.begin(), body.end(), [&](const rgb& c) {
        return std::abs(c.r - plate.r) + std::abs(c.g - plate.g) + std::abs(c.b - plate.b) < 12;
      });
      const auto text = std::count_if(body.begin(), body.end(), [](const rgb& c) { return c.r + c.g + c.b > 450; });
      return std::pair{body.empty() ? 0.0 : static_cast<double>(plate_like) / static_cast<double>(body.size()), text};
    };
    std::vector<rgb> last = window_pixels();
    // A menu click that the program took as the pointer passed is not a
    // failure of the window: the item is chosen again.
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
      ASSERT_TRUE(user.choose(b.menu, b.item)) << "the menu did not open";
      opened = wait_until(
          [&] {
            pause();
            return body_counts().first < 0.2;
          },
          std::chrono::seconds(10));
    }
    ASSERT_TRUE(opened) << "the window did not open";
    for (int tab = 0; tab < b.tabs; ++tab) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab);
      if (b.tabs > 1) {
        const int row = b.one_row ? 0 : tab / 10, column = b.one_row ? tab : tab % 10;
        click_at(88 * column + 48, b.h - 38 - 32 * row, false);
      }
      // The tab's own frame: not the one before, the window's body over
      // the aircraft view, with its labels and values (bright text and
      // light blue digits); some pages show only their switch.
      std::vector<rgb> now;
      const bool drawn = wait_until(
          [&] {
            pause();
            now = window_pixels();
            if (std::equal(now.begin(), now.end(), last.begin(), last.end(),
                           [](const rgb& a, const rgb& c) { return a.r == c.r && a.g == c.g && a.b == c.b; }))
              return false;
            const auto [plate_share, text] = body_counts();
            return plate_share < 0.2 && text > 50;
          },
          std::chrono::seconds(15));
      EXPECT_TRUE(drawn) << "the tab was not drawn";
      if (tab == 0) save_shot(user.display(), user.window(), ("hullwright_window_" + std::to_string(b.id)).c_str());
      last = now;
      if (b.id == 605 && tab == 0) {
        type_into(410, 565, typed_power);  // maximum power
        save_shot(user.display(), user.window(), "hullwright_power_typed");
      }
      if (b.id == 608 && tab == 0) {
        type_into(100, 615, typed_semi_length);  // the right wing's semi-length
        save_shot(user.display(), user.window(), "hullwright_span_typed");
      }
      if (b.id == 620 && tab == 0) {
        save_shot(user.display(), user.window(), "hullwright_gear_loc");
        click_at(114 + 10 * 2 + 5, 615 + 16);  // gear 0's long arm: its ones cell up
      }
      if (b.id == 618 && tab == 0) {
        save_shot(user.display(), user.window(), "hullwright_ctrl_geo");
        click_at(615 + 38 * 2 + 5, 215 + 16);  // flap detent 2: its tens cell up
      }
      if (b.id == 909 && tab == 0) {
        // Load Weapon: into the install's weapons, whose middle file opens.
        click_at(150, 540);
        ASSERT_TRUE(user.dialog_up(open_box)) << "no weapon open dialog";
        ASSERT_TRUE(user.move_selection(steps_to_file(install_dir + "Weapons", ".wpn")));
        const auto [bx, by] = user.at(open_box, open_x, button_y);
        user.click(bx, by);  // into "Weapons/"
        user.settle();
        user.click(bx, by);  // its middle file
        user.settle();
        click_at(45, 260);  // heat-seeking missile
        click_at(150, 590);  // Save Weapon As, in the loaded weapon's folder
        ASSERT_TRUE(user.dialog_up(save_box)) << "no weapon save dialog";
        const auto [sx, sy] = user.at(save_box, save_x, button_y);
        user.move(sx, sy);
        user.type("hwre2e");
        user.settle();
        user.press_and_release();
        ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(install_dir + saved_weapon); }))
            << "the weapon was not saved";
        save_shot(user.display(), user.window(), "hullwright_weapon_geo");
      }
      if (b.id == 908 && tab == 0) {
        click_at(660 - 17, 550 + 3);  // hard-point 0's weapon file
        ASSERT_TRUE(user.dialog_up(open_box)) << "no hard-point dialog";
        ASSERT_TRUE(user.move_selection(steps_to_file(install_dir + "Weapons", ".wpn")));
        const auto [bx, by] = user.at(open_box, open_x, button_y);
        user.click(bx, by);
        user.settle();
        ASSERT_EQ(steps_to_file(install_dir + saved_weapon, ".wpn"), 0) << "the new weapon is not the middle file";
        user.click(bx, by);
        user.settle();
        save_shot(user.display(), user.window(), "hullwright_default_weapons");
      }
      last = window_pixels();
    }
    const auto [cx, cy] = at(15, b.h - 10);  // the close box
    user.click(cx, cy);
    // The aircraft view is back before the next menu is looked for.
    EXPECT_TRUE(wait_until([&] {
      pause();
      return body_counts().first > 0.5;
    })) << "the window did not close";
  };

  if (on_airliner) {
    SCOPED_TRACE("the airliner");
    open_install_aircraft(user, airliner);
    if (::testing::Test::HasFatalFailure()) return;
    save_shot(user.display(), user.window(), "hullwright_airliner");
    for (const editor_box& b : first_share) {
      tour(b);
      if (::testing::Test::HasFatalFailure()) return;
    }
    save_as(user, "e2eairliner", parameters_airliner);
    if (::testing::Test::HasFatalFailure()) return;
    const std::optional<carried_design> before = loaded_carriage(airliner), after = loaded_carriage(parameters_airliner);
    ASSERT_TRUE(before && after) << "the simulator's loader refused a file";
    ASSERT_NE(before->power, after->power);
    // The loader works in watts and metres.
    EXPECT_NEAR(after->power / 745.7f, typed_power_hp, 0.05f);
    EXPECT_NEAR(after->semi_length, typed_semi_length_ft * 0.3048f, 1e-3f);
    EXPECT_FLOAT_EQ(after->nose_gear_aft, before->nose_gear_aft);
    std::filesystem::remove(install_dir + parameters_airliner);
    return;
  }

  SCOPED_TRACE("the light single");
  for (const editor_box& b : second_share) {
    tour(b);
    if (::testing::Test::HasFatalFailure()) return;
  }
  save_as(user, "e2eparams", parameters_single);
  if (::testing::Test::HasFatalFailure()) return;

  const std::optional<carried_design> before = loaded_carriage(light_single),
                                      after = loaded_carriage(parameters_single);
  ASSERT_TRUE(before && after) << "the simulator's loader refused a file";
  // The loader measures from the centre of gravity.
  EXPECT_FLOAT_EQ(after->power, before->power);
  EXPECT_NEAR(after->nose_gear_aft, before->nose_gear_aft + 0.3048f, 1e-4f);
  EXPECT_FLOAT_EQ(after->flap_detent_2, before->flap_detent_2 + 10.0f);
  EXPECT_GE(after->flap_detent_3, after->flap_detent_2);
  EXPECT_EQ(after->hard_point_file, "hwre2e.WPN");
  EXPECT_EQ(after->hard_point_weapon_read, 1);
  EXPECT_EQ(after->hard_point_weapon_type, 8);
  std::filesystem::remove(install_dir + parameters_single);
  std::filesystem::remove(install_dir + saved_weapon);
}

// Each editor opens its window with its menu bar up, and quits on the
// window's close request with status 0, leaving the simulator's own
// preference files byte for byte as they were (the shared screen-resolution
// file is the next test's). Both are used as a person does. In Hullwright
// the light single is opened from its File menu with the pointer and drawn,
// a key binding switches its design view to wire-frame, which its own
// preference file keeps, its fuselage is reshaped and saved under a new
// name, and the parameter screens of the second set are shown and edited
// (the first set's are the next test's, on the airliner). In Wingsmith an install airfoil is opened from the
// File menu, a click on the arrow over the first decimal of its maximum
// lift raises the lift curve, and Save As writes it under a new name.
TEST_F(program_run, the_editors_open_their_window_and_end_on_the_close_request)
{
  // Every parameter tab waits for a frame of its own: over a minute.
  watchdog guard("editor runs", std::chrono::seconds(300));
  // A fresh install folder has no preference folder before a program quits.
  std::filesystem::create_directories(saved_sim_prefs::folder);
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
    // The aircraft edited last is gone: the editor starts on a new design
    // in that folder, where its Open dialog starts.
    const std::string light_single = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    if (hullwright)
      std::ofstream(own_prefs) << "I\n10 version\n_acf_path_rel Aircraft/General Aviation/Pipit 4/gone.acf\n";
    // Likewise the airfoil edited last is gone: Wingsmith starts on its
    // default airfoil, and its Open dialog starts in the install's airfoils.
    const std::string airfoil = "Airfoils/naca4412_re2.afl", saved_airfoil = "Airfoils/e2eraised.afl";
    if (!hullwright) {
      std::ofstream(own_prefs) << "I\n10 version\n_afl_path_rel Airfoils/gone.afl\n";
      std::filesystem::remove(install_dir + saved_airfoil);
    }
    running_program program(editor, {});
    const Window window = wait_for_window(before);
    ASSERT_NE(window, 0u) << "no window came up";
    XWindowAttributes size{};
    XGetWindowAttributes(display_, window, &size);
    const pointer_driver user(display_, window, size.width, size.height);
    EXPECT_TRUE(wait_for_menu_bar(window)) << "no menu bar";

    if (hullwright) {
      // The airframe's lit white and grey surfaces, against the aircraft
      // view's even plate, as a share of the view below the bar.
      const auto airframe_share = [&] {
        const rgb plate = pixel_at(display_, window, 20, 40);
        const std::vector<rgb> view = pixels(display_, window, 0, 30, size.width, size.height - 60);
        const auto lit = std::count_if(view.begin(), view.end(), [&](const rgb& p) {
          const bool off_plate = std::abs(p.r - plate.r) + std::abs(p.g - plate.g) + std::abs(p.b - plate.b) > 30;
          return off_plate && p.r + p.g + p.b > 450;  // not a dark dialog
        });
        return view.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(view.size());
      };
      // A new design is its default fuselage alone, a round body that fills
      // the view as every design does.
      EXPECT_GT(airframe_share(), 0.01) << "the new design's fuselage is not drawn";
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
      reshape_the_fuselage(user, size.height, light_single);
      edit_the_parameter_screens(user, size.width, size.height, light_single, false);
    } else {
      // The plot's columns of 0 degrees and of the airfoil's stall at 11.7
      // degrees; the lift is drawn at half scale over a plot from y 20 to
      // 698, so 0.1 of lift is 17 pixels.
      const auto column = [](float alpha) { return static_cast<int>(370.0f + 634.0f * (alpha + 20.0f) / 40.0f); };
      const auto y_of = [](float cl) { return 20.0f + 339.0f * (0.5f * cl + 1.0f); };
      const int zero = column(0.0f), stall = column(11.7f);
      EXPECT_TRUE(wait_until([&] { return std::abs(lift_top(display_, window, zero, size.height) - y_of(0.25f)) < 3; }))
          << "the default airfoil is not drawn";
      constexpr int file_menu = 1, open_item = 1, save_as_item = 3;  // About, File; New, Open, Save, Save As
      // The plot stays behind a dialog, so a dialog is up when its Cancel
      // button stands out from the dialog's own background.
      const auto dialog_up = [&](const dialog_box& box) {
        return wait_until([&] {
          const auto [bx, by] = user.at(box, cancel_x - 15, button_y);
          const auto [gx, gy] = user.at(box, cancel_x - 15, button_y + 30);
          const rgb button = pixel_at(display_, window, bx, by), ground = pixel_at(display_, window, gx, gy);
          return button.r + button.g + button.b > ground.r + ground.g + ground.b + 20;
        });
      };
      ASSERT_TRUE(user.choose(file_menu, open_item)) << "the File menu did not open";
      const bool open_up = dialog_up(open_box);
      save_shot(display_, window, "wingsmith_open_dialog");
      ASSERT_TRUE(open_up) << "no open dialog";
      ASSERT_TRUE(user.move_selection(steps_to_file(install_dir + airfoil, ".afl"))) << "the list did not take the keys";
      const auto [ox, oy] = user.at(open_box, open_x, button_y);
      user.click(ox, oy);
      // The section's lift at 0 degrees is 0.448.
      EXPECT_TRUE(wait_until([&] { return std::abs(lift_top(display_, window, zero, size.height) - y_of(0.448f)) < 3; }))
          << "the opened airfoil is not drawn";
      const int before = lift_top(display_, window, stall, size.height);
      save_shot(display_, window, "wingsmith_opened");
      // "maximum" is the field at column 0, row 8.5: its cells start at
      // x 25 and its reference line is at y 450; the arrows stand above.
      user.click(25 + 10 + 5, size.height - 465);
      int after = before;
      EXPECT_TRUE(wait_until([&] { return (after = lift_top(display_, window, stall, size.height)) >= before + 14; }))
          << "the lift curve did not move: " << before << " to " << after;
      save_shot(display_, window, "wingsmith_raised");
      ASSERT_TRUE(user.choose(file_menu, save_as_item)) << "the File menu did not open";
      ASSERT_TRUE(dialog_up(save_box)) << "no save dialog";
      // The pointer goes onto the Save button, the name is typed, and once
      // it shows in the name field the button is clicked.
      const auto [sx, sy] = user.at(save_box, save_x, button_y);
      user.move(sx, sy);
      user.type("e2eraised");
      const auto name_shown = [&] {
        const auto [nx, ny] = user.at(save_box, 53, 61);
        const std::vector<rgb> field = pixels(display_, window, nx, ny, 60, 16);
        return std::any_of(field.begin(), field.end(), [](const rgb& c) { return c.r + c.g + c.b > 400; });
      };
      EXPECT_TRUE(wait_until(name_shown)) << "the typed name did not show";
      save_shot(display_, window, "wingsmith_save_as");
      user.press_and_release();
      EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(install_dir + saved_airfoil); })) << "nothing saved";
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
      // The design saved last is the one the editor will start on.
      EXPECT_NE(own.find("\n_acf_path_rel " + parameters_single + "\n"), std::string::npos);
      EXPECT_NE(read_file(saved_sim_prefs::folder + "Hullwright Keys.prf").find("S CTRL zav/operation/save\n"),
                std::string::npos);
      std::filesystem::remove(own_prefs);
    } else {
      // The saved file is the opened one with its maximum lift (1.571275)
      // 0.1 higher, at the field's four decimals, and the editor will start
      // on it next time.
      std::istringstream in(read_file(install_dir + saved_airfoil));
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      ASSERT_EQ(lines.size(), 740u);
      std::istringstream params(lines[3]);
      std::vector<double> values;
      for (double v = 0; params >> v;) values.push_back(v);
      ASSERT_EQ(values.size(), 30u);
      EXPECT_NEAR(values[9], 1.6713, 1e-6) << lines[3];
      // The dialog names it with the upper-case extension; the file opener
      // writes the extension in lower case.
      EXPECT_NE(read_file(own_prefs).find("\n_afl_path_rel Airfoils/e2eraised.AFL\n"), std::string::npos);
      std::filesystem::remove(own_prefs);
      std::filesystem::remove(install_dir + saved_airfoil);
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

// Hullwright opens the airliner from its File menu with the pointer, shows
// every window and tab of the first screen set on it, and the engine power
// and wing span typed into their fields are what the simulator's loader
// reads from the design Save As wrote.
TEST_F(program_run, the_aircraft_editor_types_the_airliners_power_and_span_into_its_first_screens)
{
  watchdog guard("airliner screens", std::chrono::seconds(200));
  const saved_sim_prefs prefs;
  std::filesystem::create_directories(saved_sim_prefs::folder);
  // The aircraft edited last is gone: the editor starts on a new design in
  // the light single's folder, where its Open dialog starts.
  const std::string own_prefs = saved_sim_prefs::folder + "Hullwright.prf";
  std::ofstream(own_prefs) << "I\n10 version\n_acf_path_rel Aircraft/General Aviation/Pipit 4/gone.acf\n";
  const std::set<Window> before = top_level_windows(display_);
  running_program editor("Hullwright", {});
  const Window window = wait_for_window(before);
  ASSERT_NE(window, 0u) << "no window came up";
  XWindowAttributes size{};
  XGetWindowAttributes(display_, window, &size);
  const pointer_driver user(display_, window, size.width, size.height);
  EXPECT_TRUE(wait_for_menu_bar(window)) << "no menu bar";
  edit_the_parameter_screens(user, size.width, size.height, "Aircraft/General Aviation/Pipit 4/Pipit 4.acf", true);
  send_close_request(display_, window);
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return editor.poll_exit(status); }));
  EXPECT_EQ(status, 0);
  std::filesystem::remove(own_prefs);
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

// In Hullwright's panel editor, used with the real pointer, an airspeed
// indicator chosen in the instrument list is dragged onto the light
// single's panel, moved, renamed in the properties table, the rename undone
// and redone, the editor's window closed and Save As writes the design. The
// simulator's loader finds the instrument where it was put, and a start of
// the simulator on the saved design shows it there in its own panel.
TEST_F(program_run, the_panel_editor_puts_a_dragged_instrument_where_the_simulator_shows_it)
{
  watchdog guard("panel editor run", std::chrono::seconds(280));
  const saved_sim_prefs prefs;  // the simulator's start writes its preferences as it quits
  const std::string light_single = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
  const std::string saved = "Aircraft/General Aviation/Pipit 4/e2epanel.acf";
  const std::string chosen = "standard six/airspeed/asi_adap_GA.png";
  std::filesystem::remove(install_dir + saved);
  // Both programs lay out a window of 1024 x 768, and the editor starts on
  // the light single.
  std::filesystem::create_directories(saved_sim_prefs::folder);
  std::ofstream(saved_sim_prefs::folder + "Zarvex Screen Res.prf")
      << "I\n10 version\n_prefs_found 1\n_x_res_wind_HWR 1024\n_y_res_wind_HWR 768\n";
  const std::string own_prefs = saved_sim_prefs::folder + "Hullwright.prf";
  std::ofstream(own_prefs) << "I\n10 version\n_acf_path_rel " << light_single << "\n";
  {
    const std::set<Window> before = top_level_windows(display_);
    running_program editor("Hullwright", {});
    const Window window = wait_for_window(before);
    ASSERT_NE(window, 0u) << "no window came up";
    XWindowAttributes size{};
    XGetWindowAttributes(display_, window, &size);
    ASSERT_EQ(size.width, 1024);
    ASSERT_EQ(size.height, 768);
    const pointer_driver user(display_, window, size.width, size.height);
    const auto shot = [&](const char* name) { save_shot(display_, window, name); };
    const auto block = [&](int x, int y, int w, int h) { return pixels(display_, window, x, y, w, h); };
    const auto same = [](const std::vector<rgb>& a, const std::vector<rgb>& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                        [](const rgb& p, const rgb& q) { return p.r == q.r && p.g == q.g && p.b == q.b; });
    };
    const auto drag = [&](int x0, int y0, int x1, int y1) {
      user.move(x0, y0);
      user.settle();
      user.button(true);
      user.settle();
      for (int i = 1; i <= 3; ++i) {
        user.move(x0 + (x1 - x0) * i / 3, y0 + (y1 - y0) * i / 3);
        user.settle();
      }
      user.button(false);
      user.settle();
    };
    constexpr int standard_menu = 3, panel_item = 2;
    ASSERT_TRUE(user.choose(standard_menu, panel_item)) << "the Standard menu did not open";
    // The instrument list's folders, 18 px rows from y 80 in the window's
    // upper left: "standard six" is the twentieth, "airspeed" its first
    // folder; the wheel then scrolls the list 10 px a notch.
    const std::vector<rgb> list_before = block(0, 70, 250, 400);
    ASSERT_TRUE(wait_until([&] { return !same(block(0, 70, 250, 400), list_before); })) << "no panel editor";
    user.settle();
    shot("panel_editor_opened");
    constexpr int row0 = 80, row_h = 18, standard_six = 19, notch = 10, notches = 10;
    user.click(9, row0 + row_h * standard_six);
    user.settle();
    user.click(19, row0 + row_h * (standard_six + 1));
    user.settle();
    user.move(120, 300);
    user.settle();
    for (int i = 0; i < notches; ++i) {
      XTestFakeButtonEvent(display_, Button5, True, CurrentTime);
      XTestFakeButtonEvent(display_, Button5, False, CurrentTime);
      XSync(display_, False);
    }
    user.settle();
    shot("panel_editor_airspeed_folder");
    // The folder's fourth instrument, the adaptive light single's airspeed
    // indicator; chosen, it shows in the preview below the list, from which
    // it is dragged onto the empty upper part of the panel.
    user.click(80, row0 + row_h * (standard_six + 5) - notch * notches);
    user.settle();
    const std::vector<rgb> canvas_before = block(420, 170, 60, 60);
    drag(128, 432, 450, 200);
    ASSERT_TRUE(wait_until([&] { return !same(block(420, 170, 60, 60), canvas_before); })) << "nothing was dropped";
    shot("panel_editor_dropped");
    drag(450, 200, 480, 180);  // 30 px right, 20 up
    shot("panel_editor_moved");
    // The properties table's top row is the instrument's name.
    const auto name_cell = [&] { return block(95, 596, 145, 14); };
    const std::vector<rgb> named_before = name_cell();
    user.click(168, 603);
    user.settle();
    user.type("ias");
    user.key(XK_Return);
    ASSERT_TRUE(wait_until([&] { return !same(name_cell(), named_before); })) << "the name did not change";
    user.settle();
    const std::vector<rgb> renamed = name_cell();
    shot("panel_editor_renamed");
    constexpr int undo_x = 377, redo_x = 404, tool_y = 33;
    user.click(undo_x, tool_y);
    EXPECT_TRUE(wait_until([&] { return same(name_cell(), named_before); })) << "undo did not bring the old name back";
    user.move(redo_x, tool_y);
    user.settle();
    user.press_and_release();
    EXPECT_TRUE(wait_until([&] { return same(name_cell(), renamed); })) << "redo did not rename it again";
    shot("panel_editor_redone");
    // The window's close box: the menu bar's titles show again (from the
    // File menu's on; the box itself is bright too).
    const auto bar_up = [&] {
      for (const rgb& p : block(60, 4, 240, 10))
        if (pointer_driver::is_text(p)) return true;
      return false;
    };
    for (int attempt = 0; attempt < 3 && !bar_up(); ++attempt) {
      user.move(15, 9);
      user.settle();
      user.press_and_release();
      wait_until(bar_up, std::chrono::seconds(5));
    }
    ASSERT_TRUE(bar_up()) << "the panel window did not close";
    ASSERT_NO_FATAL_FAILURE(save_as(user, "e2epanel", saved));
    send_close_request(display_, window);
    int status = -1;
    ASSERT_TRUE(wait_until([&] { return editor.poll_exit(status); }));
    EXPECT_EQ(status, 0);
  }
  std::filesystem::remove(own_prefs);

  // The 2-D panel's record named in the table, as the simulator reads it.
  const int type = static_cast<int>(std::find(ins_path.begin(), ins_path.end(), chosen) - ins_path.begin());
  const auto record = loaded_design(saved, [](const veh_class& v) {
    std::optional<veh_panl_class> found;
    for (int s = 0; s < v.panel_inst_3d && s < static_cast<int>(v.panl.size()); ++s)
      if (std::string(v.panl[static_cast<std::size_t>(s)].name) == "ias") found = v.panl[static_cast<std::size_t>(s)];
    return found;
  });
  ASSERT_TRUE(record && *record) << "no instrument named ias on the saved 2-D panel";
  const veh_panl_class& ias = **record;
  EXPECT_EQ(ias.ins_type, type);
  // Its centre in panel pixels from the lower left: the canvas shows the
  // panel at full size from x 261 and with its top 49 px below the window's
  // top; the drop at (450, 200) and the move of (30, -20) put it there.
  // The canvas snaps a moved instrument onto the panel's grid and edges.
  EXPECT_NEAR(ias.ins_x, 450 + 30 - 261, 15.0f);
  EXPECT_NEAR(ias.ins_y, 768 + 49 - (200 - 20), 15.0f);

  // The simulator on the saved design: its forward view shows the 2-D
  // panel at full size over the lower window, and the instrument's dark
  // face stands over the noon sky where it was put.
  const noon_start noon;
  temp_dir scripts;
  // Only the panel and the sky beside it are looked at: no clouds in that
  // sky, and none of the costlier scenery.
  const std::string script =
      scripts.write("wait.txt", "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 900\n").string();
  const std::set<Window> before = top_level_windows(display_);
  std::vector<std::string> args = {"--num_workers=2", "--qa_script=" + script, "--load_acf=" + saved};
  for (const std::string& o : plain_scenery_options()) args.push_back(o);
  running_program zarvex("Zarvex", args);
  const Window window = wait_for_window(before);
  ASSERT_NE(window, 0u) << "no window came up";
  const int cx = static_cast<int>(ias.ins_x), cy = 767 - static_cast<int>(ias.ins_y);
  // The world is up when the panel covers the lower window and the noon
  // sky shows beside the instrument.
  ASSERT_TRUE(wait_until([&] {
    XWarpPointer(display_, None, window, 0, 0, 0, 0, 900, 700);
    XFlush(display_);
    const rgb sky = pixel_at(display_, window, cx + 300, cy);
    return is_panel(pixel_at(display_, window, 300, 650)) && sky.r + sky.g + sky.b > 400 && sky.b >= sky.r;
  }, std::chrono::seconds(150))) << "the world never came up";
  const auto dark_share = [&](int x, int y) {
    const std::vector<rgb> face = pixels(display_, window, x - 30, y - 30, 60, 60);
    const auto dark = std::count_if(face.begin(), face.end(), [](const rgb& p) { return p.r + p.g + p.b < 150; });
    return face.empty() ? 0.0 : static_cast<double>(dark) / static_cast<double>(face.size());
  };
  double shown = 0.0;
  EXPECT_TRUE(wait_until([&] { return (shown = dark_share(cx, cy)) > 0.5; })) << "dark share " << shown;
  EXPECT_LT(dark_share(cx + 300, cy), 0.1) << "the sky beside it is dark too";
  save_shot(display_, window, "zarvex_panel_with_ias");
  send_close_request(display_, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  std::filesystem::remove(install_dir + saved);
}
