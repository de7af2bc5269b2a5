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

class wepn_class {
 public:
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
  // Ripple rate ("sim/cockpit2/weapons/fire_rate") as the fire-rate switch
  // stores it: 1, 2, 5 or 10 for its positions 0 to 3.
  int firing_rate = 1;

  // Clears the panel's choice before it is built again.
  void wpn_reset_panel();
  // Gives the selector of instrument_type the next switch slot, steps it
  // in direction (-1, 0 or +1), arms the weapon classes it names at its
  // new position and makes the others it names safe. out1 gets the new
  // position, out2 the number of positions (the highest frame). A type
  // that is no selector is a program error.
  void wpn_build_panel(int instrument_type, int direction, int* out1, int* out2);
  // Releases and fires this step's weapons; nothing is fired yet.
  void fire_weapons();
  // Releases chaff and flares while their switches are set, once per frame.
  void plot_chaff_flares();
};
