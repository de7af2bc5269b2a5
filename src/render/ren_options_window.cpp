// The rendering-options window: resolutions, the rendering settings of
// "Resources/settings.txt", cloud detail and the special viewing options.
// Immediate mode: every frame draws each control and applies its edit.
#include <algorithm>
#include <cstdio>
#include <string>

#include "obj/obj_conditionals.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_string.h"
#include "render/ren_settings.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "shell/cons.h"
#include "shell/full_screen.h"
#include "shell/screen_modes.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "views/zoom.h"
#include "weather/wxr_region.h"
#include "world/colr.h"

namespace {

constexpr int box_style = 16;
constexpr int info_style = 18;
constexpr int col_info = 52;
constexpr int slider_fill = 61;
constexpr int no_particular_pass = -1;
constexpr float slider_width = 100.0f;
constexpr float cloud_slider_width = 200.0f;
constexpr float info_wrap_less = 100.0f;

std::string tr(const char* text) { return UTL_translate_string(text); }

// Where each setting's control stands, by setting index.
struct place {
  // For a slider x is the centre of the bar; check boxes and menus use x as it stands.
  float x, y;
};
// The setting index picks the entry directly, so the order here must follow the setting numbers.
// The array takes its size from ren_setting_count, so a setting added without a place would
// compile and land at (0, 0).
constexpr place setting_places[ren_setting_count] = {
    {30, 460},  {30, 435},  {30, 410},  {30, 385},  {30, 360},  {30, 335},   // 0-5 check boxes
    {30, 310},  {280, 460}, {280, 435}, {280, 410}, {280, 385}, {280, 360},  // 6, 7-11
    {280, 335}, {760, 700}, {540, 505}, {540, 480}, {540, 700}, {540, 675},  // 12, 13, 14-15, 16-17
    {540, 650}, {760, 675}, {540, 625}, {760, 650}, {540, 455}, {540, 430},  // 18, 19, 20, 21, 22-23
};

// The words of the cloud sliders, for ratios up to 0.2, 0.4, 0.6, 0.8 and above.
struct cloud_slider {
  const char* label;
  // A pointer to member, so the table only names the field; cloud_detail binds it to the master
  // region when it draws.
  float wxr_region_class::*ratio;
  const char* words[5];
};
const cloud_slider cloud_sliders[] = {
    {"|number of cloud puffs", &wxr_region_class::cloud_pref_number,
     {"not many!", "some.", "a good number.", "a lot.", "too many!"}},
    {"|size of cloud puffs", &wxr_region_class::cloud_pref_radius, {"tiny!", "small.", "normal.", "big.", "huge!"}},
    {"|opacity of cloud puffs", &wxr_region_class::cloud_pref_alpha,
     {"invisible!", "clear.", "sort of clear.", "nice.", "solid!"}},
};

// A drag across many frames rebuilds the clouds once, after it ends.
int cloud_rebuild_pending = 0;

// Entries 0 to last of a "-"-separated menu.
std::string menu_up_to(const std::string& menu, int last)
{
  // Each turn finds the dash that ends entry k and steps past it unless k is the last, so the cut
  // falls just before a dash. For "a-b-c-d" and last 1, the dash at 1 is found and stepped over,
  // then the one at 3, and "a-b" is returned.
  std::size_t at = 0;
  for (int k = 0; k <= last; ++k) {
    at = menu.find('-', at);
    // The final entry has no dash after it, so asking for it, or for more entries than exist,
    // gives the whole menu.
    if (at == std::string::npos) return menu;
    if (k < last) ++at;
  }
  return menu.substr(0, at);
}

// Draws one setting with the control its type calls for: type 0 a check box, type 1 a menu,
// anything else a slider. The control edits a local copy, and the setting itself changes only
// through REN_setting_set_value.
void setting_control(int index)
{
  // A setting that is not allowed draws nothing, and its place in the window stays empty.
  if (!REN_setting_get_allowed(index)) return;
  const place p = setting_places[index];
  const std::string label = "|" + REN_setting_get_name(index) + " { " + REN_setting_get_desc(index);
  const int max = REN_setting_get_max(index);
  int value = REN_setting_get_value(index);
  int changed = 0;
  switch (REN_setting_get_type(index)) {
    case 0:
      changed = BTN_bool(p.x, p.y, &value, label, 0);
      break;
    case 1:
      // The menu is cut after entry max, so the choices above the setting's maximum are not
      // offered.
      changed = BTN_textlist(p.x, p.y, &value, label, menu_up_to(REN_setting_get_menu(index), max), '-');
      break;
    default: {
      float v = static_cast<float>(value);
      // Moves left by half the width to centre the bar: a place at x 540 starts at 490.
      changed = BTN_horz_slider(p.x - slider_width * 0.5f, p.y, slider_width, slider_fill, 0.0f,
                                static_cast<float>(max), &v, 1, label, "");
      // The slider works in floats and the cast truncates, so 2.9 is stored as 2.
      value = static_cast<int>(v);
      break;
    }
  }
  // Frames without an edit skip the setter.
  if (changed) REN_setting_set_value(index, value);
}

void rendering_settings()
{
  // Categories decide the order in which the controls are drawn, not where they stand; that comes
  // from setting_places.
  for (int category = 0; category < ren_category_count; ++category)
    for (int n = 0; n < REN_count_settings(category); ++n) setting_control(REN_get_nth_setting(category, n));
}

// Draws the monitor mode menu and, while the custom mode is picked, the boxes for its width and
// height. A change switches the display at once only if the program is already full screen;
// otherwise it is just remembered.
void monitor_modes()
{
  // Runs before g_res_vec is read, so the count and the menu entries below come from the same
  // list.
  MACIBM_find_monitor_modes();
  const int count = static_cast<int>(g_res_vec.size());
  std::string items;
  // The dash separates menu entries, so a label containing one would split in two and shift every
  // index after it.
  for (const monitor_res_struct& m : g_res_vec) items += m.label + "-";
  // Custom follows the listed modes and so has the index count: with 12 modes, 0 to 11 are modes
  // and 12 is Custom.
  items += "Custom";
  int picked = MACIBM_get_picked_mode();
  const bool custom = picked >= count;
  const std::string label =
      custom ? std::string()
             : " | (only applies if the full-screen button is checked) { This controls how your monitor will be set "
               "for full screen. Default settings will not change your monitor's resolution. Lower monitor "
               "resolutions mean less detail, but also less work for your graphics card, and higher framerates.";
  if (BTN_textlist(270.0f, 705.0f, &picked, label, items, '-')) {
    if (picked >= count) {
      // Choosing Custom leaves pick_dx and pick_dy alone, so the boxes below start from the size
      // already held there.
      wins.pick_hz = -1;
    } else if (MACIBM_set_picked_mode(picked) && wins.full_screen) {
      MACIBM_go_full_screen(2);
    }
  }
  // Asks again instead of reusing picked, so the size boxes follow the mode as it stands after the
  // menu was handled.
  if (MACIBM_get_picked_mode() < count) return;
  // Kept from before the boxes run, so that an edit of either side can be detected afterwards.
  const int w = wins.pick_dx, h = wins.pick_dy;
  BTN_int_range(200.0f, 675.0f, &wins.pick_dx, 4, 1024, 9999, "|x");
  BTN_int_range(280.0f, 675.0f, &wins.pick_dy, 4, 768, 9999, "|(pix)");
  if ((w != wins.pick_dx || h != wins.pick_dy) && wins.full_screen) MACIBM_go_full_screen(2);
}

void resolutions()
{
  // The check box edits a copy; wins.full_screen is left to MACIBM_go_full_screen, which gets the
  // wanted state.
  int full = wins.full_screen;
  if (BTN_bool(130.0f, 705.0f, &full,
               "run full-screen at this resolution | { Check this to put Zarvex into full screen mode at the res at "
               "right. When Zarvex is in a window, you can drag the lower right corner to resize the window.",
               0))
    MACIBM_go_full_screen(full);
  monitor_modes();

  BTN_textlist(200.0f, 645.0f, &reno.tex_res,
               tr("texture resolution|(changes take effect on re-start) { The higher you set this, the more video ram "
                  "you will need! After re-starting Zarvex, check the VRAM requirement at the bottom of this screen "
                  "to see how much VRAM is required."),
               tr("minimal-low-normal-high-very high-extreme res!"), '-');
  BTN_flt_range(200.0f, 615.0f, &colr.gamma, 2, 1, 1.0f, 4.0f,
                tr("gamma | (takes effect on restart) { This changes the overall brightness of dark parts of the "
                   "rendered world.  You can turn this up a bit if Zarvex looks too dark."),
                nullptr);

  // Folds two flags into one menu index: 0 for no lock, 1 for use_vsync1, 2 for use_vsync2. If
  // both flags are set, the first wins.
  int lock = reno.use_vsync1 ? 1 : reno.use_vsync2 ? 2 : 0;
  BTN_textlist(200.0f, 585.0f, &lock,
               tr("framerate-lock to monitor | (will steady the frame-rate)  { If Zarvex is running at high "
                  "frame-rate, but not smoothly and consistently so, then you might check this box to lock the "
                  "frame-rate of Zarvex to never exceed your monitor refresh rate."),
               tr("do not lock-refresh rate of monitor-half the refresh of monitor"), '-');
  // Unfolds the index by its bits: 1 sets only the first flag, 2 only the second and 0 clears
  // both. This runs every frame, so the flags never leave here both set.
  reno.use_vsync1 = lock & 1;
  reno.use_vsync2 = (lock >> 1) & 1;
  colr.rebuild_gamma();

  if (reno.max_aniso > 1.0f) {
    constexpr int levels[] = {1, 2, 4, 8, 16};
    // A level missing from the table, such as 3, shows as entry 0 and is then stored as 1 below,
    // even without an edit.
    int entry = 0;
    for (int k = 0; k < 5; ++k)
      if (reno.aniso_filter == levels[k]) entry = k;
    BTN_textlist(90.0f, 545.0f, &entry,
                 tr("|anisotropic-filter level { This will apply filtering to all of the textures in the simulator "
                    "that might make them look a little bit better when viewed from odd angles. Higher level gives "
                    "better appearance, but with lower frame-rate."),
                 tr("1x-2x-4x-8x-16x"), '-');
    // The clamp keeps the index inside the five levels whatever the control leaves in entry.
    reno.aniso_filter = levels[std::clamp(entry, 0, 4)];
  }
  if (glExt.fsaa_avail)
    BTN_textlist(330.0f, 545.0f, &reno.alias_req,
                 tr("|anti-alias level { This will do anti-aliasing in the simulator. Anti-aliasing involves drawing "
                    "the entire graphics of the simulation a number of times, and then averaging the results to get "
                    "nice smooth edges on all of the 3-D graphics. It helps the looks of the sim a bit, but it costs "
                    "you a MAJOR hit in performance! Changes take effect on re-start of the sim."),
                 tr("none-2x (nice)-4x (hardcore)-8x (mega)-16x (insane)"), '-');
}

// Draws the three cloud sliders, which edit the master weather region directly, and asks for new
// clouds once the mouse button is up.
void cloud_detail()
{
  wxr_region_class& region = wxr_region_master_reference;
  float y = 175.0f;
  for (const cloud_slider& s : cloud_sliders) {
    // A reference, so the slider writes straight into the region's field.
    float& r = region.*s.ratio;
    // The limits are exclusive: exactly 0.2 still takes the first word. For the size slider, 0.5
    // is above 0.4 but not above 0.6, so word 2 is chosen and the text reads "50%: normal."
    const int word = r > 0.8f ? 4 : r > 0.6f ? 3 : r > 0.4f ? 2 : r > 0.2f ? 1 : 0;
    const std::string text = std::to_string(static_cast<int>(r * 100.0f)) + "%: " + s.words[word];
    if (BTN_horz_slider(40.0f, y, cloud_slider_width, slider_fill, 0.0f, 1.0f, &r, 1, s.label, text))
      cloud_rebuild_pending = 1;
    y -= 30.0f;
  }
  // The flag outlives the frame: every dragged frame sets it again, and the first frame with the
  // button up clears it and raises the region's two flags.
  if (cloud_rebuild_pending && !mnw.mouse_is_down) {
    cloud_rebuild_pending = 0;
    region.wxr_regen_all = 1;
    region.wxr_changed = 1;
  }
}

// Draws the view offsets, the fields of view, the projection choices and the default view. The
// check boxes edit reno's fields in place, while the zoom values pass through local floats.
void special_viewing()
{
  // The range controls need floats. Each value is written back only after an edit, so an untouched
  // one is not put through a float conversion every frame.
  float lat = static_cast<float>(zoom.off_lat_deg), vrt = static_cast<float>(zoom.off_vrt_deg);
  float phi = static_cast<float>(zoom.off_phi_deg);
  float fov_x = static_cast<float>(zoom.FOVx), fov_y = static_cast<float>(zoom.FOVy);
  const std::string networked = tr(
      "(deg) { Experiment with these offsets if using multiple computers for wrap-around views, as set up in the "
      "internet options screen.");
  if (BTN_flt_range(800.0f, 345.0f, &lat, 4, 1, -180.0f, 180.0f,
                    tr("lateral offset for networked scenery|") + networked, nullptr))
    zoom.off_lat_deg = lat;
  if (BTN_flt_range(800.0f, 315.0f, &vrt, 4, 1, -180.0f, 180.0f,
                    tr("vertical offset for networked scenery|") + networked, nullptr))
    zoom.off_vrt_deg = vrt;
  if (BTN_flt_range(800.0f, 285.0f, &phi, 4, 1, -180.0f, 180.0f,
                    tr("roll offset for networked scenery|(deg) { You might want to use this if you are running a "
                       "monitor SIDEWAYS."),
                    nullptr))
    zoom.off_phi_deg = phi;
  if (BTN_flt_range(800.0f, 255.0f, &fov_x, 5, 2, 15.0f, 170.0f,
                    tr("lateral field of view|(deg) { This indicates how wide the field of view is. Narrower field "
                       "of view like using a zoom-lens. 70 degrees is the default."),
                    nullptr))
    zoom.FOVx = fov_x;
  // While diff_FOV is off, the short circuit keeps this control from being drawn at all. The check
  // box for it comes further down, so the control appears or vanishes one frame after the click.
  if (reno.diff_FOV &&
      BTN_flt_range(800.0f, 225.0f, &fov_y, 5, 2, 15.0f, 160.0f,
                    tr("vertical field of view|(deg) { This is the field of view, in degrees, vertically."), nullptr))
    zoom.FOVy = fov_y;

  // Here -1 asks for the present count, while the call after the check box passes the wanted count
  // of 1 or 2.
  int second = cons.num_cons(-1) == 2 ? 1 : 0;
  BTN_bool(540.0f, 190.0f, &second,
           tr("|draw IOS on second monitor on same card { If this option is on, then Zarvex will draw the cockpit "
              "on a second monitor, allowing you to run an IOS or anything else you like on the main monitor."),
           0);
  // Passed on every frame, edited or not, so any count other than 2 is requested as 1.
  cons.num_cons(second ? 2 : 1);
  BTN_bool(540.0f, 165.0f, &reno.diff_FOV,
           tr("|non-proportional vertical FOV { If you check this box, then you can set a VERTICAL field of view "
              "that is different from what it normally should be to give a non-distorted view. Try entering some "
              "widely varying values in the vertical FOV box to see what we mean. Once you decide that you should "
              "NOT have distorted images, then un-check this box to get back to proper default settings. NOTE: If "
              "you have a monitor with non-square pixels, then this setting can be very useful to counter-act that "
              "distortion!"),
           0);
  BTN_bool(540.0f, 140.0f, &reno.proj_cyl,
           tr("|cylinder projection { If you check this box, then the projection will be onto a cylinder rather "
              "than a flat plane, as is the OpenGl standard projection. This is commonly used for PROJECTORS, and "
              "means that the surface you are projecting on to is curved in a cylinder around the user from left "
              "to right, rather than flat, keeping a constant distance from the projector lense."),
           0);
  BTN_bool(540.0f, 115.0f, &reno.proj_dome,
           tr("|dome projection { If you check this box, then the projection will be onto a dome rather than a "
              "flat plane, as is the OpenGl standard projection. This is commonly used for PROJECTORS, and means "
              "that the surface you are projecting on to is curved, rather than flat, keeping a constant distance "
              "from the projector lense."),
           0);
  // These three buttons share one variable and stand for its values 0, 1 and 2, so picking one
  // replaces the others.
  BTN_is_int(800.0f, 190.0f, &reno.master_view_setting, 0, tr("|default to panel view"));
  BTN_is_int(800.0f, 165.0f, &reno.master_view_setting, 1, tr("|default to full-screen no-HUD view"));
  BTN_is_int(800.0f, 140.0f, &reno.master_view_setting, 2, tr("|lock to panel view"));
}

void information()
{
  // Building a std::string from a null pointer is undefined, so a missing driver string becomes
  // empty text.
  const auto text = [](const char* s) { return std::string(s ? s : ""); };
  OGL_string(col_info, 20.0f, 72.0f, tr("Open-GL Vendor:") + " " + text(reno.gl_vendor), 0.0f, charset_prop,
             just_left);
  OGL_string(col_info, 20.0f, 60.0f,
             tr("Open-GL Renderer:") + " " + text(reno.gl_renderer) + " " + text(reno.gl_version), 0.0f,
             charset_prop, just_left);
  OGL_string(col_info, 20.0f, 48.0f,
             tr("You need the right 3-D card and the right driver for it to get hardware acceleration. If the "
                "renderer above says 'Generic', you most likely have no hardware acceleration at all. The system "
                "requirements name the cards and drivers that suit Zarvex."),
             wins.box_dx - info_wrap_less, charset_prop, just_left);
  char vram[96];
  // The translated text is itself the format, so every translation must keep exactly one
  // floating-point conversion. A total of 52400000 prints as 52.40, and text too long for the
  // buffer is cut off by snprintf.
  std::snprintf(vram, sizeof vram, tr("Total size of all loaded textures at current settings: %5.2f meg").c_str(),
                static_cast<double>(tman.tot_vram()) / 1000000.0);
  OGL_string(col_info, 20.0f, 18.0f, vram, 0.0f, charset_prop, just_left);
}

}  // namespace

// Draws the whole window for one frame and applies the edits made in it. The boxes come first so
// that the controls are drawn over them, and the object conditionals are published last.
void reno_class::reno_wind()
{
  BTN_fillwin(1, 24);
  BTN_subwin(0.0f, info_style, 10.0f, 10.0f, 1000.0f, 80.0f, "", nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 520.0f, 100.0f, 490.0f, 288.0f, tr("SPECIAL VIEWING OPTIONS"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 520.0f, 398.0f, 490.0f, 140.0f, tr("EXPERT RENDERING OPTIONS"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 520.0f, 548.0f, 490.0f, 190.0f, tr("SPECIAL EFFECTS"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 10.0f, 100.0f, 500.0f, 118.0f, tr("CLOUD DETAIL"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 10.0f, 228.0f, 500.0f, 270.0f, tr("STUFF TO DRAW"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, 10.0f, 508.0f, 500.0f, 230.0f, tr("RESOLUTIONS"), nullptr, nullptr);

  resolutions();
  rendering_settings();
  cloud_detail();
  special_viewing();
  information();

  // Object files loaded from here on see the settings just edited.
  conditional_t conditionals[ren_conditional_count];
  // Must stay after the controls: gathered earlier, an edit made in this frame would reach the
  // object library one frame late.
  REN_get_conditionals(conditionals);
  obs_set_conditionals(conditionals, REN_use_HDR(no_particular_pass));
}
