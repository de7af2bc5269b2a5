#include <iterator>

#include "panel_editor/zav_panel_main.h"
#include "hwr_body_editor.h"
#include "hwr_settings.h"
#include "ui/btn_window.h"
#include "ui/wins_table.h"
#include "veh/veh.h"
#include "windows/fwin.h"

namespace {

constexpr float whole = 0.0f;
constexpr int tabbed = 1;
constexpr int bare = 24;  // the window's frame and title, no inner body frame
constexpr float tab_strip_height = 32.0f;

// Screen 906: the three tabs of the stability tuning pages over the page.
void stability_screen()
{
  BTN_fillwin(1, tabbed);
  const char* tabs[] = {"Art Stab", "Autopilot", "FADEC"};
  for (int i = 0; i < 3; ++i) BTN_tab(i, 0, &hwr_stg.astb_tab, i, tabs[i]);
  fwin.astb_win(hwr_stg.astb_tab, tab_strip_height, 0.0f);
}

// Screens 602 and 603: the panel editor under the window's title band,
// whose close boxes lead back to the menu bar.
void panel_screen()
{
  BTN_fillwin(1, bare);
  PANEL_update();
}

// Screen 612: the fuselage's body editor under the window's tab strip.
void fuselage_screen()
{
  BTN_fillwin(1, tabbed);
  if (!veh.empty()) BODY_update(veh[0].part[56], 56, 0.0f);
}

// Every screen of the editor; each gets its drawing with its editing.
constexpr window_row kWindows[] = {
    {600, "Viewpoint", 1024, 768, nullptr},
    {601, "Instrument Limits", 1024, 768, nullptr},
    {602, "Panel", whole, whole, panel_screen},
    {603, "Panel", whole, whole, panel_screen},
    {605, "Engines", 1024, 768, nullptr},
    {606, "Systems", 1024, 768, nullptr},
    {608, "Wings", 1020, 760, nullptr},
    {609, "Misc Wings", 1020, 756, nullptr},
    {610, "Engine Pylons", 1020, 724, nullptr},
    {612, "Fuselage", whole, whole, fuselage_screen},
    {613, "Misc Bodies", whole, whole, nullptr},
    {614, "Misc Objects", 1024, 768, nullptr},
    {615, "Engine Nacelles", whole, whole, nullptr},
    {616, "Wheel Fairings/Skids", whole, whole, nullptr},
    {618, "Control Geometry", 1020, 768, nullptr},
    {620, "Landing Gear", 1020, 764, nullptr},
    {622, "Weight & Balance", 1024, 742, nullptr},
    {900, "Foils", 1024, 722, nullptr},
    {902, "VTOL Controls", 1014, 750, nullptr},
    {903, "Special Controls", 1024, 764, nullptr},
    {904, "Special Equipmnet", 1024, 764, nullptr},
    {906, "Artificial Stability", 1024, 688, stability_screen},
    {908, "Default Weapons", 1024, 674, nullptr},
    {909, "Weapon Geo", 1024, 736, nullptr},
    {911, "Texture Region Select", 1024, 768, nullptr},
    {912, "Part Visiblity", 1024, 768, nullptr},
    {1528, "Keys", 1024, 768, nullptr},
    {992, "Livery", 900, 760, nullptr},
    {993, "Version and Updates", 600, 300, nullptr},
    {994, "BE ADVISED", 420, 260, nullptr},
    {995, "SAY INTENTIONS", 300, 166, nullptr},
    {996, "SAY INTENTIONS", 750, 146, nullptr},
    {997, "SAY INTENTIONS", 700, 206, nullptr},
    {998, "Open", 561, 474, nullptr},
    {999, "Save", 330, 474, nullptr},
};

}  // namespace

const window_table APP_window_table() { return {kWindows, static_cast<int>(std::size(kWindows))}; }
