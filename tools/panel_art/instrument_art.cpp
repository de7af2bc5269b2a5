/*
 * Picks and runs the routine that paints one picture of one instrument, returning the finished
 * canvas, or nothing where the instrument has no such picture. Layer -1 stands for the background
 * and 0 upwards for the layer images. The instrument's own masks first decide whether the picture
 * exists in the requested lighting, then a switch on its kind, and inside that on the layer,
 * chooses the routine. Some kinds are resolved here layer by layer; others go to a family routine
 * that makes its own choice of layer. The dispatcher keeps no state between calls.
 */
#include "instrument_art.h"

#include "autopilot_art.h"
#include "cabin_systems_art.h"
#include "dial_parts.h"
#include "efis_map_art.h"
#include "engine_style_art.h"
#include "flight_instrument_art.h"
#include "glass_display_art.h"
#include "gps_430_art.h"
#include "glass_pfd_art.h"
#include "hud_art.h"
#include "orbiter_art.h"
#include "readout_art.h"
#include "small_dial_art.h"
#include "system_instrument_art.h"

namespace panel_art {

// An empty result means there is nothing to draw, so callers must test it before use. Layers run
// from -1 up to the highest bit of the masks; a larger number would make the shift below
// undefined.
std::optional<canvas> draw_instrument(const instrument_image& e, int layer, bool lit, const font& f)
{
  // Layer 3 tests bit 1 << 3 = 8, so a mask of 9 admits layers 0 and 3 only. The background has to
  // stay out of this branch, because shifting by -1 is undefined.
  if (layer >= 0) {
    const unsigned bit = 1u << layer;
    if (!((lit ? e.lit : e.layers) & bit)) return std::nullopt;
  } else if (lit && !e.lit_background()) {
    // Only the lit background can be refused here; an unlit one goes straight on to the switch.
    return std::nullopt;
  }
  const look l{lit};
  // Routines given only this size never learn the height.
  const int size = e.width;
  switch (e.kind) {
    case art_kind::airspeed_printed:
    case art_kind::airspeed_adaptive: {
      const bool printed = e.kind == art_kind::airspeed_printed;
      // The unlit background goes through with_case, while the lit one is the bare face. The other
      // dial kinds below follow the same pattern.
      if (layer == -1) return lit ? airspeed_face(e, l, f, printed) : with_case(airspeed_face(e, l, f, printed));
      if (layer == 0) return airspeed_face(e, l, f, printed);
      if (layer == 3) return label_sheet(l, f);
      // The last return of a case takes whatever layers were not matched above it, so a bit
      // wrongly set in a mask yields this picture instead of an empty result.
      return airspeed_needles(size, l);
    }
    case art_kind::attitude:
      if (layer == -1) return dark_case(e.width, e.height);
      if (layer == 0) return attitude_card(size, f);
      if (layer == 1) return attitude_symbols(size, l);
      if (layer == 2) return bank_ring(size, l);
      return bezel(e.width, e.height);
    case art_kind::altimeter_drums:
    case art_kind::altimeter_windows:
      if (layer == -1) return lit ? altimeter_face(e, l, f) : with_case(altimeter_face(e, l, f));
      if (layer == 0) return pressure_tapes(size, f);
      if (layer == 1) return altimeter_needles(size, l);
      return window_covers(size, 2);
    case art_kind::turn_coordinator:
      if (layer == -1) return lit ? turn_face(e, l, f) : with_case(turn_face(e, l, f));
      if (layer == 1) return turn_symbols(size, l);
      return turn_cover(size, l);
    // Both kinds share the card and the cover; they differ in the card's last argument and in
    // layer 1.
    case art_kind::heading_card:
    case art_kind::hsi:
      if (layer == -1) return dark_case(e.width, e.height);
      if (layer == 0) return compass_card(size, l, f, e.kind == art_kind::hsi ? 0.98f : 0.96f);
      if (layer == 1) return e.kind == art_kind::hsi ? hsi_symbols(size, l, f) : heading_bug(size, l);
      return compass_cover(size, l);
    case art_kind::vertical_speed_2k:
    case art_kind::vertical_speed_6k:
      if (layer == -1) return lit ? vsi_face(e, l, f) : with_case(vsi_face(e, l, f));
      if (layer == 0) return vsi_face(e, l, f);
      return vsi_needles(size, l);
    case art_kind::vor_obs:
      if (layer == -1) return dark_case(e.width, e.height);
      if (layer == 0) return vor_card(size, l, f);
      if (layer == 1) return vor_symbols(size, l, f);
      return vor_cover(size, l, f);
    case art_kind::turn_needle:
      if (layer == -1) return lit ? needle_face(e, l, f) : with_case(needle_face(e, l, f));
      return needle_symbols(size, l);
    case art_kind::slip_tube:
      if (layer == -1) return slip_plate(e, l);
      if (layer == 1) return slip_ball(l);
      return slip_cover(e, l);
    case art_kind::engine_round:
    case art_kind::engine_dual:
    case art_kind::rotor_engine_rpm:
    case art_kind::fuel_twin:
    case art_kind::flap_indicator:
      if (layer == -1) return lit ? engine_face(e, l, f) : with_case(engine_face(e, l, f));
      if (layer == 1) return engine_needles(e, l, f);
      if (layer == 3) return label_sheet(l, f);
      return bezel(e.width, e.height);
    case art_kind::nav_com:
      if (layer == -1) return nav_com_head(e, f);
      return digit_strip(5, f, lit ? rgb(0x60ff80) : rgb(0x40d060));
    case art_kind::transponder:
      if (layer == -1) return transponder_head(e, f);
      if (layer == 0) return transponder_modes(f);
      // The disc's radius of 5 about (7, 7) leaves a 2-pixel margin in the 14-pixel square.
      // Lighting changes only its colour.
      if (layer == 1) {
        canvas c(14, 14);
        c.disc({7, 7}, 5, lit ? rgb(0x60ff60) : rgb(0x306030));
        return c;
      }
      return digit_strip(4, f, lit ? rgb(0x60ff80) : rgb(0x40d060));
    // Layers count from 0 here but from 1 in gps_430_art.h, so its "Layer 1", the keys, is layer
    // 0. Lighting is not passed on, so it cannot alter these pictures.
    case art_kind::gps_430:
      if (layer == -1) return gps_430_bezel(e, f);
      if (layer == 0) return gps_430_keys();
      if (layer == 1) return gps_430_screen();
      if (layer == 2) return gps_430_pages();
      return gps_430_digits();
    case art_kind::stec_autopilot:
      if (layer == -1) return stec_head(e, f);
      if (layer == 0) return stec_buttons(f, lit);
      if (layer == 1) return stec_annunciators(f, lit);
      return digit_strip(2, f, lit ? rgb(0xffc040) : rgb(0xe0a030));
    case art_kind::toggle_switch:
      if (layer == -1) return switch_plate(e, f);
      return switch_frames(e);
    case art_kind::flap_lever:
    case art_kind::gear_lever:
      if (layer == -1) return lever_plate(e, f);
      return lever_handle(e);
    // The braces are required: without them later case labels would jump past the initialisation
    // of a local, which C++ rejects.
    case art_kind::map_display: {
      const colour white = rgb(0xffffff);
      if (layer == -1) return glass_screen(e, f);
      if (layer == 0) return map_swatches();
      if (layer == 1) return glass_font(f, &white, 1);
      return map_symbol_sheet();
    }
    case art_kind::ecam_display: {
      // Font rows: fuel figures, working systems, failed ones.
      const colour rows[3] = {rgb(0xe8f0ff), rgb(0x50ff70), rgb(0xffb030)};
      if (layer == -1) return glass_screen(e, f);
      if (layer == 0) return ecam_pointers();
      if (layer == 1) return ecam_keys();
      // The count must match the length of rows.
      return glass_font(f, rows, 3);
    }
    case art_kind::square_gauge:
    case art_kind::cabin_selector:
    case art_kind::cabin_dial:
    case art_kind::stormscope:
    case art_kind::thruster_button:
    case art_kind::weapon_console:
      return cabin_systems_picture(e, layer, lit, f);
    case art_kind::glass_pfd:
      return glass_pfd_layer(layer, f);
    // The HUD routines check the layer again: hud_radar_layer returns nothing for layer 2 even if
    // the mask admits it. They ignore lighting too.
    case art_kind::hud_horizon:
      return hud_horizon_layer(layer, f);
    case art_kind::hud_airspeed:
      // The flag selects the airspeed tape with four drums; false gives the altitude tape with
      // five.
      return hud_tape_layer(layer, true, f);
    case art_kind::hud_altitude:
      return hud_tape_layer(layer, false, f);
    case art_kind::hud_radar:
      return hud_radar_layer(layer, f);
    case art_kind::hud_weapons:
      return hud_weapons_layer(layer, f);
    case art_kind::clock_face:
    case art_kind::hour_meter:
    case art_kind::altitude_selector:
      return readout_picture(e, layer, lit, f);
    case art_kind::engine_bar:
    case art_kind::engine_glass_bar:
    case art_kind::engine_glass_round:
    case art_kind::engine_sector:
    case art_kind::speed_tape:
      return draw_engine_style(e, layer, lit, f);
    case art_kind::efis_map:
    case art_kind::efis_layer_buttons:
      return efis_map_layer(e, layer, f);
    case art_kind::orbiter_prim:
    case art_kind::orbiter_horz:
    case art_kind::orbiter_vert:
      return orbiter_picture(e, layer, f);
  }
  // Every case above returns, so only a kind without a case gets here. Leaving out a default label
  // lets compilers warn when a new kind is not handled.
  return std::nullopt;
}

}  // namespace panel_art
