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

class wepn_class {
 public:
  // Clears the panel's choice before it is built again.
  void wpn_reset_panel();
  // Steps the selection of the selector of instrument_type in direction
  // (-1 or +1). out1 and out2 are reserved for the panel's caller.
  void wpn_build_panel(int instrument_type, int direction, int* out1, int* out2);
  // Releases and fires this step's weapons; nothing is fired yet.
  void fire_weapons();
  // Releases chaff and flares while their switches are set, once per frame.
  void plot_chaff_flares();
};
