/*
 * Draws a two-tab window, one frame per call, and acts on clicks in the same pass. On the first
 * tab a table of starts is run as steps that place a slot or load an aircraft into it, and the
 * fields below edit the paths, speeds, directions and altitudes kept in stg. The second tab
 * changes the number of aircraft and, slot by slot, their file and team, writing straight to stg,
 * veh and flt. acft_wind keeps the chosen tab and a flag for teamed aircraft between calls; the
 * flag worked out in one frame decides in the next whether the skill list appears.
 */
#include "windows/acft_wind.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "fm/flt.h"
#include "net/inet_roles.h"
#include "ogl/ogl_string.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;
constexpr int file_acf = 3;
// Above slot 0, update_empty leaves a slot out of the list and update_network picks the incoming
// internet caption; a slot with another value is captioned as a local flight model.
constexpr int update_empty = 0, update_network = 4;
constexpr int event_acf_count = 7;
constexpr int kind_other_acf = 7;
constexpr int status_col = 6;
constexpr float button_w = 200.0f;
// Upper bound of the count field. Twenty slots fill two columns of ten rows, as p / 10 and p % 10
// lay them out in other_aircraft_page.
constexpr int max_acf = 20;

// What a start button loads: slot 0 or 1 from a stored path (or the user's
// own aircraft), or only the placement of slot 0.
enum class source { none, stored, own };
// A negative slot marks a step to skip, so a start with one step can still fill the fixed array of
// two. Otherwise the slot indexes veh, 0 being the user's own aircraft.
struct load_step {
  int slot;
  source from;
  int kind;  // 0: the button's own kind
};

struct start_button {
  float x, y;
  const char* label;
  int kind;
  bool middle;  // absent during a multiplayer session
  // Where a row uses both steps, slot 0 comes first, so the user's aircraft is placed or loaded
  // before the second one is.
  load_step steps[2];
};

constexpr load_step place_only{0, source::none, 0};
constexpr load_step nothing{-1, source::none, 0};

// Drawing order: the first clicked runs its steps in order and ends the frame.
const start_button kStarts[] = {
    {172, 675, " Grass Field Takeoff", start_grass, false, {place_only, nothing}},
    {172, 655, " Dirt Field Takeoff", start_dirt, false, {place_only, nothing}},
    {172, 635, " Gravel Field Takeoff", start_gravel, false, {place_only, nothing}},
    {172, 615, " Water-Way Takeoff", start_water, false, {place_only, nothing}},
    {172, 595, " Helipad Takeoff", start_helipad, false, {place_only, nothing}},
    {172, 555, " Carrier Catshot", start_catshot, false, {place_only, nothing}},
    {172, 535, " Glider-Tow", start_glider_tow, false,
     {place_only, {1, source::stored, 0}}},
    {172, 515, " Glider-Winch", start_glider_winch, false, {place_only, nothing}},
    {512, 675, " Formation Flying", start_formation, true, {place_only, {1, source::own, 0}}},
    {512, 655, " Air-Refuel Boom", start_refuel_boom, true, {place_only, {1, source::stored, 0}}},
    {512, 635, " Air-Refuel Basket", start_refuel_basket, true, {place_only, {1, source::stored, 0}}},
    {512, 595, " Air-Drop from B-52", start_air_drop, true,
     {{0, source::stored, 0}, {1, source::stored, 0}}},
    {512, 575, " Piggyback Shuttle on 747", start_piggyback, true,
     {{0, source::stored, start_nearest_apt}, {1, source::stored, 0}}},
    {852, 675, " Aircraft Carrier Approach", start_carrier_appr, false, {place_only, nothing}},
    {852, 655, " Frigate Approach", start_frigate_appr, false, {place_only, nothing}},
    {852, 635, " Medium Oil Rig Approach", start_rig_appr, false, {place_only, nothing}},
    {852, 615, " Large Oil Platform Approach", start_platform_appr, false, {place_only, nothing}},
    {852, 595, " Forest Fire Approach", start_forest_fire, false, {place_only, nothing}},
    {852, 555, " Space Shuttle: Full Re-entry", start_shuttle_full_reentry, false,
     {{0, source::stored, 0}, nothing}},
    {852, 535, " Space Shuttle: Final Re-entry", start_shuttle_final_reentry, false,
     {{0, source::stored, 0}, nothing}},
    {852, 515, " Space Shuttle: Full Approach", start_shuttle_full_appr, false,
     {{0, source::stored, 0}, nothing}},
    {852, 495, " Space Shuttle: Final Approach", start_shuttle_final_appr, false,
     {{0, source::stored, 0}, nothing}},
};

// The stored aircraft a start's slot loads.
char* stored_path(int kind, int slot)
{
  // The slot matters only for the two starts that load both aircraft. Tow, boom and basket have
  // one stored step, for slot 1, and formation flying never gets here because its source is own.
  switch (kind) {
    case start_glider_tow: return stg.rel_path_tow;
    case start_refuel_boom: return stg.rel_path_ref_air;
    case start_refuel_basket: return stg.rel_path_ref_navy;
    case start_air_drop: return slot == 0 ? stg.rel_path_x15 : stg.rel_path_carry;
    case start_piggyback: return slot == 0 ? stg.rel_rel_path_nasa747 : stg.rel_path_shuttle;
    default: return stg.rel_path_shuttle;  // the four shuttle starts
  }
}

// Works through the steps in table order. A step without a source only places its slot; the others
// set the slot's path first and then load it, since load_veh is given no path of its own.
void run_start(const start_button& b)
{
  for (const load_step& s : b.steps) {
    if (s.slot < 0) continue;
    // For the piggyback start, slot 0 carries start_nearest_apt and is loaded with that kind,
    // while slot 1 carries 0 and falls back to start_piggyback.
    const int kind = s.kind != 0 ? s.kind : b.kind;
    if (s.from == source::none) {
      reset_flt.init_flt_p_any(s.slot, kind);
      continue;
    }
    veh_class& v = veh[static_cast<std::size_t>(s.slot)];
    // The path is looked up by b.kind, not by the step's kind: start_nearest_apt has no case in
    // stored_path, so the piggyback's slot 0 would end up with the shuttle's path instead of the
    // 747's.
    v.acf_path_rel = s.from == source::own ? veh[0].acf_path_rel : std::string(stored_path(b.kind, s.slot));
    v.load_veh(kind, 0);
  }
}

// The path points at a buffer inside stg, so the selector edits the setting in place and nothing
// has to be copied back.
struct profile_path {
  float y;
  char* path;
  const char* label;
};

void situations_page()
{
  const float w = wins.box_dx - 20.0f;
  float nx = 0.0f, ny = 0.0f;
  // This box has to be drawn first, because it fills in ny, the bottom edge of the Situations box.
  BTN_subwin(0.0f, box_style, 10.0f, 10.0f, w, 455.0f, UTL_translate_string("Other Aicraft Profiles"), &nx, &ny);
  BTN_subwin(0.0f, box_style, 10.0f, ny, w, 235.0f, UTL_translate_string("Situations"), nullptr, nullptr);

  // Asked once per frame and used twice: it hides the middle column of starts and changes what the
  // glider tow does.
  const bool multiplayer = inet_any_in_use(inet_players);
  for (const start_button& b : kStarts) {
    if (b.middle && multiplayer) continue;
    if (!BTN_action(b.x, b.y, button_w, 0, 0, b.label, "-")) continue;
    // During a session the tow click only raises a flag. run_start and start_win are both skipped,
    // so no tow aircraft is loaded into slot 1 and no window change is requested.
    if (b.kind == start_glider_tow && multiplayer) {
      ren.glider_tow_armed = 1;  // another player's aircraft tows us
      return;
    }
    run_start(b);
    wins.start_win(0);
    // Leaving here means that at most one start runs per frame and that the fields below are not
    // drawn in the frame of the click.
    return;
  }

  const profile_path paths[] = {
      {425, stg.rel_rel_path_nasa747, "|aircraft used when you select the PIGGYBACK SHUTTLE option above"},
      {400, stg.rel_path_shuttle, "|aircraft used when you select the SHUTTLE options above"},
      {375, stg.rel_path_x15, "|aircraft used when you select the B-52 DROP option above"},
      {325, stg.rel_path_tow, "|aircraft that will tow you in the TOW option above"},
      {300, stg.rel_path_ref_air, "|aircraft that will refuel you in the AIR FORCE REFUEL option above"},
      {275, stg.rel_path_ref_navy, "|aircraft that will refuel you in the NAVY REFUEL option above"},
      {250, stg.rel_path_carry, "|aircraft that will carry you in the DROP option above"},
  };
  for (const profile_path& p : paths)
    BTN_select_path_chr(55.0f, p.y, opensave_open, file_acf, p.path, path_buffer_size, UTL_translate_string(p.label), 680.0f, 0);

  BTN_flt(140.0f, 200.0f, &stg.ref_v_ktas, 5, 0, 0, UTL_translate_string("refueler aircraft speed|(kias)"));
  plot_dir(280.0f, 225.0f, &stg.ref_psi_true, 1);
  BTN_flt(130.0f, 150.0f, &stg.ref_alt_ft, 6, 0, 0, UTL_translate_string("refueler aircraft altitude|(ft)"));
  BTN_flt(480.0f, 200.0f, &stg.car_v_ktas, 5, 0, 0, UTL_translate_string("carrier aircraft speed|(kias)"));
  plot_dir(620.0f, 225.0f, &stg.car_psi_true, 1);
  BTN_flt(470.0f, 150.0f, &stg.car_alt_ft, 6, 0, 0, UTL_translate_string("carrier aircraft altitude|(ft)"));
  // Unlike the two speeds above, this one is a ratio to the default speed, not a value in knots.
  BTN_flt(820.0f, 200.0f, &stg.for_v_rat, 5, 3, 0,
          UTL_translate_string("formation aircraft speed ratio|(ratio to default)"));
  plot_dir(960.0f, 225.0f, &stg.for_psi_true, 1);
  BTN_flt(810.0f, 150.0f, &stg.for_alt_ft, 6, 0, 0, UTL_translate_string("formation aircraft altitude|(ft)"));
}

// Joined to the end of each team label after both are translated; the labels end in "{ " so that
// this text follows the mark.
constexpr const char* team_help =
    "If you select a team for this aircraft, then it will chase any airplane on any OTHER team! If this guy has "
    "air-to-air missiles, then he will even fire those missiles at whoever he is chasing! Any plane that is hit "
    "will lose his engines and puff smoke, so watch out! (Of course, YOU can launch missiles at HIM first, and "
    "smoke HIS engines!) IF YOU WANT TO SEE SOMETHING REALLY COOL, LOAD UP ABOUT 10 PLANES (Rendering Options "
    "screen)... AND SELECT THEM HERE TO HAVE SIMILAR PERFORMANCE TO YOUR AIRPLANE. THEN CHECK ALL OF THESE PLANES "
    "AS A DIFFERENT TEAM THAN YOUR TEAM. THEN SET YOUR PLANE ON AUTOPILOT AT SOME MEDIUM SPEED AND ALTITUDE AND "
    "FLY FOR 10 MINUTES TO GIVE THEM A CHANCE TO CATCH UP TO YOU! THEN TURN ON SOME WIND AND TURBULENCE IN THE "
    "WEATHER SCREEN AND HIT THE '/' KEY A FEW TIMES TO SEE ALL THE PHYSICS IN PLAY FROM THE CIRCLING VIEW! IT IS "
    "COOL! If a plane is on no team at all, then he will wander around the general area, but any airplane with a "
    "team, selection will follow him! Turn the team OFF for ONE airplane, and put all the OTHER planes (including "
    "yours) on ONE team, and then everyone will follow the one plane that has no team affiliation as whe wanders "
    "around! OK, now select 'AI Flies Your Plane' from the 'About' menu... if you have a team selected for your "
    "plane, then your plane will pursue any other plane on a different team or no team at all! Try it! Then, "
    "throw some fighters on different teams into the mix and watch the sparks fly! Remember, you can select 'AI "
    "Flies Your Plane' and a team for your plane to get its combat autopilot energized. (Note: Zarvex is NOT a "
    "combat simulator, so missile or other hits will just smoke out the target plane's engines, not destroy it. "
    "This is to let you enjoy COMPETITION, without actually simulating assault). (Note: the [ ] keys select "
    "targets... the 'Japanese Anime' in the 'Science Fiction' folder has clear weapons-selectors on the right).";

// Offsets are from the slot's row position. Slot 0 shows own_label, the other slots other_label.
struct team_box {
  float dx, dy;
  const char* own_label;
  const char* other_label;
};
// The position in this table is the team number less one: red is 1, blue 2, green 3 and gold 4.
// Reordering the rows would change which number a click stores in flt.
constexpr team_box kTeams[] = {
    {330, 7, "-your plane team red   { ", "- red|  { "},
    {330, -7, "-your plane team blue  { ", "-blue|  { "},
    {344, 7, "-          |team green { ", "-|green { "},
    {344, -7, "-          |team gold  { ", "-|gold  { "},
};

// The team boxes of one slot: at most one team, a click on the held one
// clears it.
void team_boxes(int p, float x, float y)
{
  int& team = flt[static_cast<std::size_t>(p)].team;
  const std::string help = UTL_translate_string(team_help);
  for (int t = 1; t <= 4; ++t) {
    const team_box& b = kTeams[t - 1];
    // The button works on a copy, since team holds a number and not a flag for each box.
    int on = team == t ? 1 : 0;
    const std::string label = UTL_translate_string(p == 0 ? b.own_label : b.other_label) + help;
    // With team 1 held, a click on box 3 turns its flag on and stores 3; a click on box 1 turns
    // its flag off and stores 0. team is read again for each box, so the boxes after a click
    // already follow the new value.
    if (BTN_bool(x + b.dx, y + b.dy, &on, label, 0)) team = on ? t : 0;
  }
}

// has_ai comes in as the previous frame's answer and goes out as this frame's: it is tested for
// the skill list, cleared, and then set again by the loop over the slots.
void other_aircraft_page(int& has_ai)
{
  BTN_subwin(0.0f, box_style, 10.0f, 10.0f, wins.box_dx - 20.0f, wins.box_dy - 72.0f,
             UTL_translate_string("Aircraft Selection: AIRCRAFT WILL CHASE YOU AND EACH OTHER, RATHER THAN FOLLOW "
                                  "ATC, IF YOU SELECT A TEAM HERE!"),
             nullptr, nullptr);
  // The event hook is told of the count only in a frame where the field reports an edit, with the
  // network time attached.
  if (BTN_int_range(100.0f, 640.0f, &stg.num_acf, 2, 1, max_acf,
                    UTL_translate_string("number of aircraft| { This will draw other aircraft flying around, hitting "
                                         "the frame-rate a bit.")))
    ZVPEventHook(event_acf_count, xtim.network_time_sec, 0, 0, 0);
  // Both choices write the same setting, 1 for saving and 0 for randomizing, so picking one drops
  // the other.
  BTN_is_int(150.0f, 650.0f, &stg.save_acf_sel, 1, UTL_translate_string("|-save all craft in preferences"));
  BTN_is_int(150.0f, 630.0f, &stg.save_acf_sel, 0, UTL_translate_string("|-randomize craft each load"));
  if (has_ai)
    BTN_textlist(350.0f, 640.0f, &stg.skill_level, UTL_translate_string("|skill level"),
                 UTL_translate_string("very easy-easy-medium-hard-very hard"), '-');
  // Must stay between the test above and the loop below; cleared earlier, the skill list would
  // never show, and left uncleared it would stay after the last team was dropped.
  has_ai = 0;

  // The bridge's answer is capped at the size of flt, so p stays a valid index there whatever
  // number comes back.
  const int slots = std::min<int>(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  for (int p = 0; p < slots; ++p) {
    flt_class& f = flt[static_cast<std::size_t>(p)];
    // Slot 0 gets its row whatever its update type. A skipped slot leaves a gap, since positions
    // follow from p and not from the rows drawn.
    if (p > 0 && f.update_type == update_empty) continue;
    // Slot 13, for example, lands in the second column at x = 590 and in its fourth row at y = 594
    // - 108 = 486.
    const float x = 90.0f + 500.0f * static_cast<float>(p / 10);
    const float y = 594.0f - 36.0f * static_cast<float>(p % 10);
    if (p > 0) {
      veh_class& v = veh[static_cast<std::size_t>(p)];
      // The selector changes the slot's path in place, and the load follows at once in the same
      // frame. Slot 0 has no selector here, only its team boxes.
      if (BTN_select_path_stl(x, y, opensave_open, file_acf, v.acf_path_rel, 40, "", 280.0f, 0)) v.load_veh(kind_other_acf, 0);
      OGL_string(status_col, x, y - 15.0f,
                 UTL_translate_string(f.update_type == update_network ? "update: incoming internet."
                                                                      : "update: local flight model."),
                 0.0f, charset_prop, just_left);
    }
    team_boxes(p, x, y);
    // Tested after the boxes are drawn, so a click made in this frame counts. The user's own team
    // does not bring up the skill list.
    if (p > 0 && f.team != 0) has_ai = 1;
  }
}

}  // namespace

void acft_wind()
{
  // Both live across calls. While the first tab is shown has_ai is not touched, so the second tab
  // comes back with the value it last worked out.
  static int acfW_tab = 0;
  static int has_ai = 0;
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &acfW_tab, 0, UTL_translate_string("Situations"));
  BTN_tab(1, 0, &acfW_tab, 1, UTL_translate_string("Other Aircraft"));
  if (acfW_tab == 0)
    situations_page();
  else
    other_aircraft_page(has_ai);
}
