#pragma once
// Numbered sound slots of the user-aircraft pass; the aircraft load fills
// them with the files named beside each.
#include "sound/soun.h"

enum fm_sound_slot : int {
  snd_gear = 55,             // "systems/gear.wav"
  snd_crash = 61,            // "contact/boom4.wav"
  snd_splash = 62,           // "contact/land_water.wav"
  snd_10ft = 67,             // "alert/10ft.wav", then 20, 30, 40, 50, 100 ... 500 ft
  snd_20ft = 68,
  snd_30ft = 69,
  snd_40ft = 70,
  snd_50ft = 71,
  snd_100ft = 72,
  snd_200ft = 73,
  snd_300ft = 74,
  snd_400ft = 75,
  snd_500ft = 76,
  snd_1000ft = 77,           // "alert/1000ft.wav"
  snd_altitude_alert = 79,   // "alert/altitude_alert.wav"
  snd_autopilot_disco = 80,  // "alert/autopilot_disco.wav"
  snd_outer_marker = 82,     // "alert/dash_OUTER.wav"
  snd_middle_dot = 83,       // "alert/dot_MIDDLE.wav", also the DME identifier dots
  snd_middle_dash = 84,      // "alert/dash_MIDDLE.wav", also the DME identifier dashes
  snd_inner_marker = 85,     // "alert/dot_INNER.wav"
  snd_morse_dash = 86,       // "alert/dash_morse.wav"
  snd_morse_dot = 87,        // "alert/dot_morse.wav"
  snd_too_low_gear = 88,     // "alert/gear_warn_1.wav"
  snd_gear_horn = 89,        // "alert/gear_warn_2.wav"
  snd_glideslope = 90,       // "alert/glideslope.wav"
  snd_lo_rotor = 91,         // "alert/lo_rotor.wav"
  snd_fire_bell = 92,        // "alert/fire_bell.wav"
  snd_minimums = 93,         // "alert/mini.wav"
  snd_pull_up = 94,          // "alert/pull.wav"
  snd_radar_lock = 95,       // "alert/radar_lock.wav"
  snd_sink_rate = 97,        // "alert/sink.wav"
  snd_stall_horn = 98,       // "alert/stall.wav"
  snd_tcas = 99,             // "alert/tcas.wav"
  snd_te_climb = 100,        // "alert/te_climb.wav"
  snd_te_descend = 101,      // "alert/te_descend.wav"
  snd_transonic = 102,       // "alert/transonic.wav"
  snd_windshear = 103,       // "alert/wshr.wav"
};

// Playing a slot sets it with pitch and volume 1, silencing it with 0.
inline void fm_play(int slot) { soun.SOUND_set(slot, 1.0f, 1.0f); }
inline void fm_silence(int slot) { soun.SOUND_set(slot, 0.0f, 0.0f); }
inline void fm_play_unless_playing(int slot)
{
  if (soun.SOUND_in_prog(slot) == 0) fm_play(slot);
}
inline void fm_play_if(int slot, bool on) { on ? fm_play(slot) : fm_silence(slot); }
