#pragma once
// The armament panel of an aircraft: which weapon its selector switches
// have chosen.

// Instrument types of the weapon selector switches (the instrument type
// table): each names the weapon families it steps through.
inline constexpr int wpn_sel_first = 89;   // "wpn_sel_all"
inline constexpr int wpn_sel_last = 100;   // "wpn_sel_any"
inline constexpr int wpn_sel_first_single = 773;  // "wpn_sel_bom"
inline constexpr int wpn_sel_last_single = 776;   // "wpn_sel_roc"

inline bool wpn_is_selector(int instrument_type)
{
  return (instrument_type >= wpn_sel_first && instrument_type <= wpn_sel_last) ||
         (instrument_type >= wpn_sel_first_single && instrument_type <= wpn_sel_last_single);
}

inline constexpr int wpn_panel_switches = 20;  // switch slots of one panel; later selectors share the last
inline constexpr int wpn_no_selection = 26;    // `wpn_sel_console` with no weapon selected

class flt_class;
class veh_class;

// The four armable classes of weapon kinds.
bool wpn_is_gun_class(int kind);
bool wpn_is_rocket_class(int kind);
bool wpn_is_missile_class(int kind);
bool wpn_is_bomb_class(int kind);

class wepn_class {
 public:
  veh_class* veh_ptr = nullptr;  // the design of the same slot; not owned
  flt_class* flt_ptr = nullptr;  // the flight state that embeds this record; not owned
  // The weapon classes the selector switches arm
  // ("sim/cockpit/weapons/guns_armed" ... "bombs_armed").
  int guns_armed = 0;
  int rockets_armed = 0;
  int missiles_armed = 0;
  int bombs_armed = 0;
  // Position of each selector switch of the panel, by its slot in panel
  // order, and the slot of the selector drawn last (-1 before the first
  // of a panel pass).
  int wpn_switch_pos[wpn_panel_switches] = {};
  int wpn_switch_index = -1;
  // Bomb release mode ("sim/cockpit2/weapons/fire_mode"): 0 single,
  // 1 pair, 2 ripple, 3 salvo.
  int firing_mode = 0;
  // Ripple interval ("sim/cockpit2/weapons/fire_rate"): 0 is 1.0 s, 1 is
  // 0.5 s, 2 is 0.2 s, 3 is 0.1 s, anything else 0 s.
  int firing_rate = 0;
  float ripple_next_time = 0.0f;
  // Dispenser programmes and counts: chaff, flares, parachute flares.
  float chaff_next_time = 0.0f;
  int chaff_now = 0, chaff_was = 0;
  float flare_next_time = 0.0f;
  int flare_now = 0, flare_was = 0;
  int paraf_was = 0;  // the count of parachute flares left is the flight state's
  // The designated ground point the GPS and laser-guided kinds home on.
  int designated_set = 0;
  float designated_x = 0.0f, designated_y = 0.0f, designated_z = 0.0f;

  // A class is armed by its switch or by selecting a weapon of the class.
  int gun_armed() const;
  int roc_armed() const;
  int mis_armed() const;
  int bom_armed() const;
  // A new flight: switches, selection and arming cleared, dispensers full.
  void wepn_reload_aircraft();

  // Clears the panel's choice before it is built again.
  void wpn_reset_panel();
  // Gives the selector of instrument_type the next switch slot, steps it
  // in direction (-1, 0 or +1), arms the weapon classes it names at its
  // new position and makes the others it names safe. out1 gets the new
  // position, out2 the number of positions (the highest frame). A type
  // that is no selector is a program error.
  void wpn_build_panel(int instrument_type, int direction, int* out1, int* out2);
  // Turns the triggers and the arming into each weapon's `fired`, and runs
  // the chaff and flare programmes; once per flight-model pass.
  void fire_weapons();
  // Makes one chaff or flare object for each dispenser count that dropped;
  // once per frame.
  void plot_chaff_flares();
};
