#pragma once
// Stored fields of the whole aircraft: instruments, flight controls and stability. Each field is named after its
// property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds. Values are in the units the
// aircraft file keeps until the design is converted after loading.
#include <cstdint>

inline constexpr int veh_cus_gauge_slots = 50;   // custom dial scales and readouts, one per gauge kind
inline constexpr int veh_flap_detent_slots = 10;  // flap and slat settings, one per flap detent

struct veh_fields_controls {
  // Custom dial scales and digital readouts, one slot per gauge kind (7 manifold pressure, 11 ITT, 12 EGT,
  // 13 CHT, 14 oil pressure, 15 oil temperature, 24 current, 25 battery voltage, 26 suction, 27 fuel pressure).
  int acf_cus_rnd_use[veh_cus_gauge_slots] = {};  // use a custom dial scale
  float acf_cus_rnd_lo_val[veh_cus_gauge_slots] = {};  // lowest value the dial displays
  float acf_cus_rnd_hi_val[veh_cus_gauge_slots] = {};  // highest value the dial displays
  // needle angle of the lowest value (may wrap past 360 or run negative), deg
  float acf_cus_rnd_lo_ang[veh_cus_gauge_slots] = {};
  float acf_cus_rnd_hi_ang[veh_cus_gauge_slots] = {};  // needle angle of the highest value, deg
  int acf_cus_rnd_mirror[veh_cus_gauge_slots] = {};  // mirror the indication left and right on multi-engine aircraft
  int acf_cus_non_lin[veh_cus_gauge_slots] = {};  // scale halved above the value in "_cus_doub_val"
  float acf_cus_doub_val[veh_cus_gauge_slots] = {};  // value above which the dial scale is compressed
  int acf_cus_rnd_label[veh_cus_gauge_slots] = {};  // label the dial
  int acf_cus_dig_use[veh_cus_gauge_slots] = {};  // use a custom digital readout
  float acf_cus_dig_offset[veh_cus_gauge_slots] = {};  // offset added to the displayed value
  float acf_cus_dig_scale[veh_cus_gauge_slots] = {};  // factor applied to the displayed value
  int acf_cus_dig_dig[veh_cus_gauge_slots] = {};  // digits of the readout, decimals included
  int acf_cus_dig_dec[veh_cus_gauge_slots] = {};  // decimals of the readout

  // Gauge units and arc colours.
  int acf_TRQ_is_pcnt = 0;  // torque gauges read in percent (1) or ft-lb (0)
  int acf_pwr_is_pcnt = 0;  // power gauges read in percent (1) or horsepower (0)
  float acf_rgb_green_arc[3] = {};  // colour of green arcs: red, green, blue
  float acf_rgb_yellow_arc[3] = {};  // colour of yellow arcs
  float acf_rgb_red_arc[3] = {};  // colour of red lines

  // Gauge markings: lower red line, green arc, upper red line, and whether a yellow arc fills the gap
  // below and above the green arc; then the further limits of the same gauge.
  float acf_red_lo_N1 = 0.0f, acf_green_lo_N1 = 0.0f, acf_green_hi_N1 = 0.0f, acf_red_hi_N1 = 0.0f;
  int acf_yel_lo_N1 = 0, acf_yel_hi_N1 = 0;
  float acf_red_lo_N2 = 0.0f, acf_green_lo_N2 = 0.0f, acf_green_hi_N2 = 0.0f, acf_red_hi_N2 = 0.0f;
  int acf_yel_lo_N2 = 0, acf_yel_hi_N2 = 0;
  float acf_red_lo_EPR = 0.0f, acf_green_lo_EPR = 0.0f, acf_green_hi_EPR = 0.0f, acf_red_hi_EPR = 0.0f;
  int acf_yel_lo_EPR = 0, acf_yel_hi_EPR = 0;
  float acf_red_lo_FF = 0.0f, acf_green_lo_FF = 0.0f, acf_green_hi_FF = 0.0f, acf_red_hi_FF = 0.0f;
  int acf_yel_lo_FF = 0, acf_yel_hi_FF = 0;
  float acf_red_lo_TRQ = 0.0f, acf_green_lo_TRQ = 0.0f, acf_green_hi_TRQ = 0.0f, acf_red_hi_TRQ = 0.0f;
  int acf_yel_lo_TRQ = 0, acf_yel_hi_TRQ = 0;
  float acf_red_lo_pwr = 0.0f, acf_green_lo_pwr = 0.0f, acf_green_hi_pwr = 0.0f, acf_red_hi_pwr = 0.0f;
  int acf_yel_lo_pwr = 0, acf_yel_hi_pwr = 0;
  float acf_red_lo_MP = 0.0f, acf_green_lo_MP = 0.0f, acf_green_hi_MP = 0.0f, acf_red_hi_MP = 0.0f;
  int acf_yel_lo_MP = 0, acf_yel_hi_MP = 0;
  float acf_max_MP_limit = 0.0f;  // maximum manifold pressure: full throttle, red-line rpm, sea level, standard day
  float acf_red_lo_ITT = 0.0f, acf_green_lo_ITT = 0.0f, acf_green_hi_ITT = 0.0f, acf_red_hi_ITT = 0.0f;
  int acf_yel_lo_ITT = 0, acf_yel_hi_ITT = 0;
  float acf_max_ITT = 0.0f;  // largest ITT or TIT
  int acf_ITT_is_C = 0;  // ITT gauges in deg C (1) or F (0)
  float acf_red_lo_EGT = 0.0f, acf_green_lo_EGT = 0.0f, acf_green_hi_EGT = 0.0f, acf_red_hi_EGT = 0.0f;
  int acf_yel_lo_EGT = 0, acf_yel_hi_EGT = 0;
  float acf_max_EGT = 0.0f;  // largest EGT
  int acf_EGT_is_C = 0;  // EGT gauges in deg C (1) or F (0)
  float acf_red_lo_CHT = 0.0f, acf_green_lo_CHT = 0.0f, acf_green_hi_CHT = 0.0f, acf_red_hi_CHT = 0.0f;
  int acf_yel_lo_CHT = 0, acf_yel_hi_CHT = 0;
  float acf_max_CHT = 0.0f;  // largest CHT
  int acf_CHT_is_C = 0;  // CHT gauges in deg C (1) or F (0)
  float acf_red_lo_oilT = 0.0f, acf_green_lo_oilT = 0.0f, acf_green_hi_oilT = 0.0f, acf_red_hi_oilT = 0.0f;
  int acf_yel_lo_oilT = 0, acf_yel_hi_oilT = 0;
  float acf_max_oilT = 0.0f;  // largest oil temperature
  int acf_oilT_is_C = 0;  // oil temperature gauges in deg C (1) or F (0)
  float acf_red_lo_oilP = 0.0f, acf_green_lo_oilP = 0.0f, acf_green_hi_oilP = 0.0f, acf_red_hi_oilP = 0.0f;
  int acf_yel_lo_oilP = 0, acf_yel_hi_oilP = 0;
  float acf_nom_oilP = 0.0f;  // nominal oil pressure
  float acf_red_lo_fuelP = 0.0f, acf_green_lo_fuelP = 0.0f, acf_green_hi_fuelP = 0.0f, acf_red_hi_fuelP = 0.0f;
  int acf_yel_lo_fuelP = 0, acf_yel_hi_fuelP = 0;
  float acf_nom_fuelP = 0.0f;  // nominal fuel pressure
  float acf_elec_fuelP = 0.0f;  // fuel pressure of the electric fuel pump
  float acf_warn_fuelP = 0.0f;  // low fuel pressure warning level
  float acf_red_lo_bat_volt = 0.0f, acf_green_lo_bat_volt = 0.0f,
        acf_green_hi_bat_volt = 0.0f, acf_red_hi_bat_volt = 0.0f;
  int acf_yel_lo_bat_volt = 0, acf_yel_hi_bat_volt = 0;
  float acf_nom_bat_volt = 0.0f;  // nominal battery voltage, V
  float acf_red_lo_bat_amp = 0.0f, acf_green_lo_bat_amp = 0.0f, acf_green_hi_bat_amp = 0.0f, acf_red_hi_bat_amp = 0.0f;
  int acf_yel_lo_bat_amp = 0, acf_yel_hi_bat_amp = 0;
  float acf_max_bat_amp = 0.0f;  // largest battery current, A
  float acf_red_lo_gen_volt = 0.0f, acf_green_lo_gen_volt = 0.0f,
        acf_green_hi_gen_volt = 0.0f, acf_red_hi_gen_volt = 0.0f;
  int acf_yel_lo_gen_volt = 0, acf_yel_hi_gen_volt = 0;
  float acf_nom_gen_volt = 0.0f;  // nominal generator voltage, V
  float acf_red_lo_gen_amp = 0.0f, acf_green_lo_gen_amp = 0.0f, acf_green_hi_gen_amp = 0.0f, acf_red_hi_gen_amp = 0.0f;
  int acf_yel_lo_gen_amp = 0, acf_yel_hi_gen_amp = 0;
  float acf_max_gen_amp0 = 0.0f;  // largest generator current, A
  float acf_red_lo_xmsn_P = 0.0f, acf_green_lo_xmsn_P = 0.0f, acf_green_hi_xmsn_P = 0.0f, acf_red_hi_xmsn_P = 0.0f;
  int acf_yel_lo_xmsn_P = 0, acf_yel_hi_xmsn_P = 0;
  float acf_max_xmsn_P = 0.0f;  // nominal transmission pressure
  float acf_red_lo_xmsn_T = 0.0f, acf_green_lo_xmsn_T = 0.0f, acf_green_hi_xmsn_T = 0.0f, acf_red_hi_xmsn_T = 0.0f;
  int acf_yel_lo_xmsn_T = 0, acf_yel_hi_xmsn_T = 0;
  float acf_max_xmsn_T = 0.0f;  // nominal transmission temperature
  float acf_red_lo_vac = 0.0f, acf_green_lo_vac = 0.0f, acf_green_hi_vac = 0.0f, acf_red_hi_vac = 0.0f;
  int acf_yel_lo_vac = 0, acf_yel_hi_vac = 0;
  float acf_max_vac = 0.0f;  // largest instrument suction
  float acf_red_lo_N1_apu = 0.0f, acf_green_lo_N1_apu = 0.0f, acf_green_hi_N1_apu = 0.0f, acf_red_hi_N1_apu = 0.0f;
  int acf_yel_lo_N1_apu = 0, acf_yel_hi_N1_apu = 0;

  // Camera instrument and control levers.
  float acf_camera_fov_zoom = 0.0f;  // field of view of the camera instrument, deg
  float acf_camera_offset_x = 0.0f;  // camera instrument position offset, lateral
  float acf_camera_offset_y = 0.0f;  // camera instrument position offset, vertical
  float acf_camera_offset_z = 0.0f;  // camera instrument position offset, longitudinal
  float acf_camera_offset_psi = 0.0f;  // camera instrument heading offset, deg
  float acf_camera_offset_the = 0.0f;  // camera instrument pitch offset, deg
  float acf_camera_offset_phi = 0.0f;  // camera instrument roll offset, deg
  // horizontal centre of the throttle levers on the panel (recomputed after loading from the panel)
  float acf_thro_x_ctr = 0.0f;
  float acf_prop_x_ctr = 0.0f;  // horizontal centre of the propeller levers (recomputed after loading)
  float acf_mixt_x_ctr = 0.0f;  // horizontal centre of the mixture levers (recomputed after loading)
  float acf_heat_x_ctr = 0.0f;  // horizontal centre of the carburettor-heat levers (recomputed after loading)
  float acf_cowl_x_ctr = 0.0f;  // horizontal centre of the cowl-flap levers (recomputed after loading)
  float acf_alta_x_ctr = 0.0f;  // horizontal centre of the alternate-air levers (recomputed after loading)

  // Panel equipment.
  int acf_has_hsi = 0;  // panel has an HSI (recomputed after loading from the panel)
  int acf_has_GLASS_hsi = 0;  // has a glass HSI
  int acf_has_SC_fd = 0;  // panel has a single-cue flight director (recomputed after loading)
  int acf_has_DC_fd = 0;  // panel has a double-cue flight director (recomputed after loading)
  int acf_has_ADG = 0;  // air-driven generator can power the electrical system
  int acf_has_APU_switch = 0;  // panel has an APU switch (recomputed after loading)
  int acf_has_clutch_switch = 0;  // panel has a clutch switch (recomputed after loading)
  int acf_has_pre_rotate = 0;  // panel has a rotor pre-rotation control (recomputed after loading)
  int acf_has_yawdamp_but = 0;  // panel has a yaw-damper button (recomputed after loading)
  int acf_has_elec_hyd_switch = 0;  // panel has an electric hydraulic pump switch (recomputed after loading)
  int acf_has_crossfeed_but = 0;  // panel has a fuel cross-feed button (recomputed after loading)
  int acf_has_radio_alt_callout = 0;  // radio altimeter gives a decision-height callout
  int acf_has_spot_lite = 0;  // has a spot light
  int acf_has_a_fuel_any = 0;  // panel fuel selector has an all-tanks position (recomputed after loading)
  int acf_has_a_fuel_sel = 0;  // panel has a fuel selector (recomputed after loading)
  int acf_has_full_bleed_air = 0;  // panel has full bleed-air controls (recomputed after loading)
  int acf_has_com_radios = 0;  // has com radios
  int acf_has_litemap_tex_1 = 0;  // has light-map texture 1 (set when the livery textures are loaded)
  int acf_has_litemap_tex_2 = 0;  // has light-map texture 2 (set when the livery textures are loaded)

  // Control surfaces, flaps and slats; the flap and slat arrays hold one element per flap detent.
  // control surface kind: corrugated with gaps, smooth with gaps, smooth without gaps, high-energy slots (0 to 3)
  int acf_con_smooth = 0;
  float acf_ailn1_v1 = 0.0f;  // low-end speed of the travel schedule of aileron 1, kt
  float acf_ailn1_v2 = 0.0f;  // high-end speed of the travel schedule of aileron 1, kt
  float acf_ailn1_rat1 = 0.0f;  // control travel of aileron 1 at the low-end speed
  float acf_ailn1_rat2 = 0.0f;  // control travel of aileron 1 at the high-end speed
  float acf_ailn2_v1 = 0.0f;  // low-end speed of the travel schedule of aileron 2, kt
  float acf_ailn2_v2 = 0.0f;  // high-end speed of the travel schedule of aileron 2, kt
  float acf_ailn2_rat1 = 0.0f;  // control travel of aileron 2 at the low-end speed
  float acf_ailn2_rat2 = 0.0f;  // control travel of aileron 2 at the high-end speed
  float acf_elev1_v1 = 0.0f;  // low-end speed of the travel schedule of elevator 1, kt
  float acf_elev1_v2 = 0.0f;  // high-end speed of the travel schedule of elevator 1, kt
  float acf_elev1_rat1 = 0.0f;  // control travel of elevator 1 at the low-end speed
  float acf_elev1_rat2 = 0.0f;  // control travel of elevator 1 at the high-end speed
  float acf_elev2_v1 = 0.0f;  // low-end speed of the travel schedule of elevator 2, kt
  float acf_elev2_v2 = 0.0f;  // high-end speed of the travel schedule of elevator 2, kt
  float acf_elev2_rat1 = 0.0f;  // control travel of elevator 2 at the low-end speed
  float acf_elev2_rat2 = 0.0f;  // control travel of elevator 2 at the high-end speed
  float acf_rudd1_v1 = 0.0f;  // low-end speed of the travel schedule of rudder 1, kt
  float acf_rudd1_v2 = 0.0f;  // high-end speed of the travel schedule of rudder 1, kt
  float acf_rudd1_rat1 = 0.0f;  // control travel of rudder 1 at the low-end speed
  float acf_rudd1_rat2 = 0.0f;  // control travel of rudder 1 at the high-end speed
  float acf_rudd2_v1 = 0.0f;  // low-end speed of the travel schedule of rudder 2, kt
  float acf_rudd2_v2 = 0.0f;  // high-end speed of the travel schedule of rudder 2, kt
  float acf_rudd2_rat1 = 0.0f;  // control travel of rudder 2 at the low-end speed
  float acf_rudd2_rat2 = 0.0f;  // control travel of rudder 2 at the high-end speed
  float acf_spoi1_v1 = 0.0f;  // low-end speed of the travel schedule of roll spoiler 1, kt
  float acf_spoi1_v2 = 0.0f;  // high-end speed of the travel schedule of roll spoiler 1, kt
  float acf_spoi1_rat1 = 0.0f;  // control travel of roll spoiler 1 at the low-end speed
  float acf_spoi1_rat2 = 0.0f;  // control travel of roll spoiler 1 at the high-end speed
  float acf_spoi2_v1 = 0.0f;  // low-end speed of the travel schedule of roll spoiler 2, kt
  float acf_spoi2_v2 = 0.0f;  // high-end speed of the travel schedule of roll spoiler 2, kt
  float acf_spoi2_rat1 = 0.0f;  // control travel of roll spoiler 2 at the low-end speed
  float acf_spoi2_rat2 = 0.0f;  // control travel of roll spoiler 2 at the high-end speed
  float acf_yawbr_v1 = 0.0f;  // low-end speed of the travel schedule of yaw brake (drag rudder), kt
  float acf_yawbr_v2 = 0.0f;  // high-end speed of the travel schedule of yaw brake (drag rudder), kt
  float acf_yawbr_rat1 = 0.0f;  // control travel of yaw brake (drag rudder) at the low-end speed
  float acf_yawbr_rat2 = 0.0f;  // control travel of yaw brake (drag rudder) at the high-end speed
  float acf_ailn1_up = 0.0f;  // aileron 1 deflection up, deg
  float acf_ailn1_dn = 0.0f;  // aileron 1 deflection down, deg
  float acf_ailn1_cratR = 0.0f;  // chord ratio of aileron 1 at the root
  float acf_ailn1_cratT = 0.0f;  // chord ratio of aileron 1 at the tip
  float acf_ailn2_up = 0.0f;  // aileron 2 deflection up, deg
  float acf_ailn2_dn = 0.0f;  // aileron 2 deflection down, deg
  float acf_ailn2_cratR = 0.0f;  // chord ratio of aileron 2 at the root
  float acf_ailn2_cratT = 0.0f;  // chord ratio of aileron 2 at the tip
  float acf_spoi1_up = 0.0f;  // roll spoiler 1 deflection up, deg
  float acf_spoi1_cratR = 0.0f;  // chord ratio of roll spoiler 1 at the root
  float acf_spoi1_cratT = 0.0f;  // chord ratio of roll spoiler 1 at the tip
  float acf_roll_to_eng_spo1 = 0.0f;  // roll input at which roll spoiler 1 engages
  float acf_spoi2_up = 0.0f;  // roll spoiler 2 deflection up, deg
  float acf_spoi2_cratR = 0.0f;  // chord ratio of roll spoiler 2 at the root
  float acf_spoi2_cratT = 0.0f;  // chord ratio of roll spoiler 2 at the tip
  float acf_roll_to_eng_spo2 = 0.0f;  // roll input at which roll spoiler 2 engages
  float acf_yawbr_ud = 0.0f;  // yaw brake (drag rudder) opening, deg
  float acf_yawbr_cratR = 0.0f;  // chord ratio of yaw brake (drag rudder) at the root
  float acf_yawbr_cratT = 0.0f;  // chord ratio of yaw brake (drag rudder) at the tip
  float acf_elev1_up = 0.0f;  // elevator 1 deflection up, deg
  float acf_elev1_dn = 0.0f;  // elevator 1 deflection down, deg
  float acf_elev1_cratR = 0.0f;  // chord ratio of elevator 1 at the root
  float acf_elev1_cratT = 0.0f;  // chord ratio of elevator 1 at the tip
  float acf_elev_def_time = 0.0f;  // minimum elevator deflection time (0 for as fast as the pilot moves), s
  float acf_elev2_up = 0.0f;  // elevator 2 deflection up, deg
  float acf_elev2_dn = 0.0f;  // elevator 2 deflection down, deg
  float acf_elev2_cratR = 0.0f;  // chord ratio of elevator 2 at the root
  float acf_elev2_cratT = 0.0f;  // chord ratio of elevator 2 at the tip
  float acf_ailn_def_time = 0.0f;  // minimum aileron deflection time, s
  float acf_rudd1_lf = 0.0f;  // rudder 1 deflection left, deg
  float acf_rudd1_rt = 0.0f;  // rudder 1 deflection right, deg
  float acf_rudd1_cratR = 0.0f;  // chord ratio of rudder 1 at the root
  float acf_rudd1_cratT = 0.0f;  // chord ratio of rudder 1 at the tip
  float acf_rudd_def_time = 0.0f;  // minimum rudder deflection time, s
  float acf_rudd2_lf = 0.0f;  // rudder 2 deflection left, deg
  float acf_rudd2_rt = 0.0f;  // rudder 2 deflection right, deg
  float acf_rudd2_cratR = 0.0f;  // chord ratio of rudder 2 at the root
  float acf_rudd2_cratT = 0.0f;  // chord ratio of rudder 2 at the tip
  float acf_sbrk1_up_grnd = 0.0f;  // speedbrake 1 deflection on the ground, deg
  float acf_flap1_cratR = 0.0f;  // chord ratio of flap 1 at the root
  float acf_flap1_cratT = 0.0f;  // chord ratio of flap 1 at the tip
  int acf_flap_detents = 0;  // number of flap detents
  int acf_flaps_are_infinite = 0;  // flaps adjust continuously between detents
  float acf_sbrk2_up_grnd = 0.0f;  // speedbrake 2 deflection on the ground, deg
  float acf_flap2_cratR = 0.0f;  // chord ratio of flap 2 at the root
  float acf_flap2_cratT = 0.0f;  // chord ratio of flap 2 at the tip
  float acf_flap_deftime = 0.0f;  // time from flaps retracted to full flaps, s
  float acf_sbrk1_up_flit = 0.0f;  // speedbrake 1 deflection in flight, deg
  float acf_sbrk1_cratR = 0.0f;  // chord ratio of speedbrake 1 at the root
  float acf_sbrk1_cratT = 0.0f;  // chord ratio of speedbrake 1 at the tip
  float acf_speedbrake_ext_time = 0.0f;  // speedbrake extension time, s
  float acf_sbrk2_up_flit = 0.0f;  // speedbrake 2 deflection in flight, deg
  float acf_sbrk2_cratR = 0.0f;  // chord ratio of speedbrake 2 at the root
  float acf_sbrk2_cratT = 0.0f;  // chord ratio of speedbrake 2 at the tip
  float acf_speedbrake_ret_time = 0.0f;  // speedbrake retraction time, s
  int acf_slat1_type = 0;  // slat 1 kind: Krueger flap, slat (0, 1)
  float acf_slat1_inc = 0.0f;  // increase of the stall angle with slat 1 deployed, deg
  int acf_slat2_type = 0;  // slat 2 kind: Krueger flap, slat
  float acf_slat2_inc = 0.0f;  // increase of the stall angle with slat 2 deployed, deg
  // flap 1 kind: plain, slotted, slotted Fowler, double-slotted Fowler, triple-slotted Fowler, split (0 to 5)
  int acf_flap1_type = 0;
  float acf_flap1_cl = 0.0f;  // flap 1 lift-coefficient increment at full deflection (infinite wing)
  float acf_flap1_cd = 0.0f;  // flap 1 parasite-drag-coefficient increment at full deflection
  float acf_flap1_cm = 0.0f;  // flap 1 moment-coefficient increment at full deflection
  int acf_flap2_type = 0;  // flap 2 kind, as flap 1
  float acf_flap2_cl = 0.0f;  // flap 2 lift-coefficient increment at full deflection
  float acf_flap2_cd = 0.0f;  // flap 2 parasite-drag-coefficient increment
  float acf_flap2_cm = 0.0f;  // flap 2 moment-coefficient increment
  float acf_slat1_dn[veh_flap_detent_slots] = {};  // slat 1 deployment at each flap detent
  float acf_slat2_dn[veh_flap_detent_slots] = {};  // slat 2 deployment at each flap detent
  float acf_flap1_dn[veh_flap_detent_slots] = {};  // flap 1 deflection at each flap detent, deg
  float acf_flap2_dn[veh_flap_detent_slots] = {};  // flap 2 deflection at each flap detent, deg

  // Trim.
  float acf_elev_dn_trim = 0.0f;  // elevator trim: surface deflection down, deg
  float acf_elev_up_trim = 0.0f;  // elevator trim: surface deflection up, deg
  float acf_elev_trim_time = 0.0f;  // elevator trim travel time from centre to either end, s
  float acf_elev_tab = 0.0f;  // elevator trim tab setting (0 centred, -1 full down, +1 full up), -1..1
  float acf_ailn_dn_trim = 0.0f;  // aileron trim: surface deflection down, deg
  float acf_ailn_up_trim = 0.0f;  // aileron trim: surface deflection up, deg
  float acf_ailn_trim_time = 0.0f;  // aileron trim travel time from centre to either end, s
  float acf_ailn_tab = 0.0f;  // aileron trim tab setting (-1 full left, +1 full right), -1..1
  float acf_rudd_lf_trim = 0.0f;  // rudder trim: surface deflection left, deg
  float acf_rudd_rt_trim = 0.0f;  // rudder trim: surface deflection right, deg
  float acf_rudd_trim_time = 0.0f;  // rudder trim travel time from centre to either end, s
  float acf_rudd_tab = 0.0f;  // rudder trim tab setting (-1 full left, +1 full right), -1..1
  float acf_stab_trim_dn = 0.0f;  // all-moving stabiliser trim: trailing edge down, deg
  float acf_stab_trim_up = 0.0f;  // all-moving stabiliser trim: trailing edge up, deg
  float acf_takeoff_trim_11 = 0.0f;  // take-off trim position as a fraction of the trim travel

  // Helicopter, VTOL and thrust-vectoring controls.
  int acf_tailrotor_EQ = 0;  // has a tail rotor (recomputed after loading from the propeller kinds)
  int acf_collective_EQ = 0;  // has a collective (recomputed after loading: a propeller is a main rotor)
  // RPM set automatically from the top of the green arc to the minimum governor RPM as the thrust vector changes
  int acf_auto_rpm_with_tvec = 0;
  float acf_min_vec_on_ground = 0.0f;  // smallest thrust vector allowed on the ground, deg
  float acf_vectarmY = 0.0f;  // vertical distance from the vector pivot to the thrust centre, ft
  float acf_vectarmZ = 0.0f;  // longitudinal distance from the vector pivot to the thrust centre, ft
  float acf_vect_min_nace = 0.0f;  // smallest nacelle (vector arm) tilt, deg
  float acf_vect_max_nace = 0.0f;  // largest nacelle tilt, deg
  float acf_vect_min_disc = 0.0f;  // smallest tilt of the thrust vector itself, deg
  float acf_vect_max_disc = 0.0f;  // largest tilt of the thrust vector itself, deg
  float acf_cyclic_def_elev = 0.0f;  // cyclic blade-pitch change with full pitch input, deg
  float acf_cyclic_def_ailn = 0.0f;  // cyclic blade-pitch change with full roll input, deg
  float acf_diff_collective = 0.0f;  // co-axial rotor differential collective, deg
  // differential longitudinal cyclic with yaw input (vertical thrust vector), deg
  float acf_diff_cycl_with_hdng_lon = 0.0f;
  float acf_diff_cycl_with_hdng_lat = 0.0f;  // differential lateral cyclic with yaw input (vertical thrust vector), deg
  float acf_diff_coll_with_roll = 0.0f;  // differential collective with roll input (vertical thrust vector), deg
  float acf_diff_coll_with_hdng = 0.0f;  // differential collective with yaw input (horizontal thrust vector), deg
  float acf_diff_coll_with_ptch = 0.0f;  // differential collective with pitch input (vertical thrust vector), deg
  float acf_cyclic_lf_trim_rat = 0.0f;  // cyclic trim to the left, share of the cyclic travel
  float acf_cyclic_rt_trim_rat = 0.0f;  // cyclic trim to the right
  float acf_cyclic_dn_trim_rat = 0.0f;  // cyclic trim down
  float acf_cyclic_up_trim_rat = 0.0f;  // cyclic trim up
  float acf_rotor_trim_max_fwd = 0.0f;  // rotor trim with the stick fully forward (trim input only), deg
  float acf_rotor_trim_max_aft = 0.0f;  // rotor trim with the stick fully aft, deg
  float acf_puff_LMN[3] = {};  // puffer moments for roll, pitch and yaw in hover, ft-lb
  float acf_puff_xyz[3] = {};  // manoeuvring-rocket forces: lateral, vertical, longitudinal, lb
  float acf_tvec_ptch = 0.0f;  // thrust vectoring with pitch input, deg
  float acf_diff_thro_ptch = 0.0f;  // differential throttle fore and aft with pitch input
  float acf_tvec_roll = 0.0f;  // thrust vectoring with roll input, deg
  float acf_diff_thro_roll = 0.0f;  // differential throttle left and right with roll input
  float acf_tvec_hdng = 0.0f;  // thrust vectoring with yaw input, deg
  float acf_diff_thro_hdng = 0.0f;  // differential throttle with yaw input
  int acf_phase_ptch_tvect_in_at_90 = 0;  // pitch vectoring fully in at a 90-degree vector
  int acf_phase_ptch_tvect_in_at_00 = 0;  // pitch vectoring fully in at a 0-degree vector
  int acf_phase_roll_tvect_in_at_90 = 0;  // roll vectoring fully in at a 90-degree vector
  int acf_phase_roll_tvect_in_at_00 = 0;  // roll vectoring fully in at a 0-degree vector
  int acf_phase_hdng_tvect_in_at_90 = 0;  // yaw vectoring fully in at a 90-degree vector
  int acf_phase_hdng_tvect_in_at_00 = 0;  // yaw vectoring fully in at a 0-degree vector
  float acf_rrpm_trim_time = 0.0f;  // rotor RPM trim travel time from centre to either end, s
  float acf_rrpm_trim_rpm_fast = 0.0f;  // rotor RPM trim, fast end (difference from the nominal red line), rpm
  float acf_rrpm_trim_rpm_slow = 0.0f;  // rotor RPM trim, slow end, rpm
  float acf_pitch_cyc_with_v1_kts = 0.0f;  // speed where automatic pitch cyclic with speed starts, kt
  float acf_tail_rot_with_v1_kts = 0.0f;  // speed where automatic tail-rotor input with speed starts, kt
  float acf_pitch_cyc_with_v2_kts = 0.0f;  // speed where automatic pitch cyclic with speed stops, kt
  float acf_tail_rot_with_v2_kts = 0.0f;  // speed where automatic tail-rotor input with speed stops, kt
  float acf_pitch_cyc_with_v2_deg = 0.0f;  // automatic pitch cyclic reached at that speed, deg
  float acf_tail_rot_with_v2_deg = 0.0f;  // automatic tail-rotor input reached at that speed, deg
  float acf_flap_arm = 0.0f;  // flapping-hinge arm from the rotor axis, ft
  float acf_delta3 = 0.0f;  // delta-3 hinge offset of the cyclic response, deg
  float acf_vect_rate = 0.0f;  // thrust-vector tilt rate, deg/s
  int acf_add_def_exceeds_base_def = 0;  // additive control deflections may exceed the basic deflections
  int acf_hide_prop_at_90_vect = 0;  // propeller leaves the airstream at vectors above 90 degrees (stowed)

  // Control interconnects and automatic functions.
  float acf_flap1_roll = 0.0f;  // flap 1 movement with full roll input, deg
  float acf_flap1_ptch = 0.0f;  // flap 1 movement with full pitch input, deg
  float acf_flap2_roll = 0.0f;  // flap 2 movement with full roll input, deg
  float acf_flap2_ptch = 0.0f;  // flap 2 movement with full pitch input, deg
  int acf_flap1_ptch_above_50 = 0;  // flap 1 follows pitch only above 50% control deflection
  int acf_flap2_ptch_above_50 = 0;  // flap 2 follows pitch only above 50% control deflection
  int acf_flap1_roll_above_50 = 0;  // flap 1 follows roll only above 50% control deflection
  int acf_flap2_roll_above_50 = 0;  // flap 2 follows roll only above 50% control deflection
  float acf_ailn1_pitch = 0.0f;  // aileron 1 movement with pitch (positive with elevator), deg
  float acf_spoi1_with_flit_sbrk = 0.0f;  // roll spoiler 1 extra deflection with flight speedbrakes, deg
  float acf_ailn2_pitch = 0.0f;  // aileron 2 movement with pitch, deg
  float acf_spoi2_with_flit_sbrk = 0.0f;  // roll spoiler 2 extra deflection with flight speedbrakes, deg
  float acf_ailn1_flaps = 0.0f;  // aileron 1 droop with flaps, deg
  float acf_spoi1_with_grnd_sbrk = 0.0f;  // roll spoiler 1 extra deflection with ground speedbrakes, deg
  float acf_ailn2_flaps = 0.0f;  // aileron 2 droop with flaps, deg
  float acf_spoi2_with_grnd_sbrk = 0.0f;  // roll spoiler 2 extra deflection with ground speedbrakes, deg
  float acf_rudd_with_ailn_rat = 0.0f;  // rudder linked to the ailerons
  float acf_stab_roll = 0.0f;  // differential elevator with roll, deg
  float acf_elev_with_flap_rat = 0.0f;  // pitch control added with full flaps
  float acf_stab_hdng = 0.0f;  // differential elevator with yaw, deg
  float acf_rudd_with_fail = 0.0f;  // rudder deflection on engine failure, deg
  float acf_tail_with_coll = 0.0f;  // tail-rotor increase with full collective, deg
  float acf_slat_with_Vind = 0.0f;  // speed below which the slats deploy by themselves, kt
  float acf_stab_with_Vind = 0.0f;  // stabiliser incidence change at the red line, zero at zero speed, deg
  float acf_stab_with_flap = 0.0f;  // stabiliser deflection with flaps, deg
  int acf_sweep_with_flaps_EQ = 0;  // wings sweep with flap deployment
  int acf_sweep_with_vect_EQ = 0;  // wings sweep with the thrust vector
  int acf_flaps_with_gear_EQ = 0;  // flaps deploy with the landing gear
  int acf_flaps_with_vec_EQ = 0;  // flaps come in as the thrust vector lowers
  int acf_slat_with_stall_EQ = 0;  // slats deploy near the stall angle of attack
  int acf_flap_with_stall_EQ = 0;  // flaps deploy near the stall angle of attack
  int acf_sbrk_on_td_EQ = 0;  // speedbrakes deploy on touchdown when armed
  int acf_fbrk_on_td_EQ = 0;  // wheel brakes apply on touchdown when armed
  int acf_revt_on_td_EQ = 0;  // thrust reverses on touchdown
  int acf_anti_ice_EQ = 0;  // has anti-ice equipment
  int acf_arresting_EQ = 0;  // has arresting gear
  float acf_sweep_m1 = 0.0f;  // Mach number of automatic wing sweep and retraction (extend below)
  float acf_sweep_m2 = 0.0f;  // Mach number of automatic wing sweep and retraction (retract above)
  float acf_blown_flap_throt_red = 0.0f;  // throttle reduction by flap blowing
  float acf_blown_flap_min_engag = 0.0f;  // flap deflection at which flap blowing begins
  float acf_blown_flap_cl_inc = 0.0f;  // lift-coefficient gain of blown flaps at full power, Cl
  float acf_m_shift = 0.0f;  // weight shifted with control input, lb
  float acf_m_shift_dx = 0.0f;  // weight-shift travel, lateral, ft
  float acf_m_shift_dz = 0.0f;  // weight-shift travel, longitudinal, ft
  float acf_wing_tilt_ptch = 0.0f;  // wing tilt with pitch input, deg
  float acf_wing_tilt_roll = 0.0f;  // wing tilt with roll input, deg

  // Artificial stability: a low-speed system (helicopters, VTOL) and a high-speed one (aeroplanes),
  // blended between their speeds.
  int acf_lo_speed_is_position = 0;  // low-speed artificial stability tracks pitch and roll angles instead of rates
  float acf_ASlo_the_V = 0.0f;  // low-speed stability system (pitch) in use below this speed, kt
  float acf_ASlo_psi_V = 0.0f;  // low-speed stability system (yaw) in use below this speed, kt
  float acf_ASlo_phi_V = 0.0f;  // low-speed stability system (roll) in use below this speed, kt
  float acf_AShi_the_V = 0.0f;  // high-speed stability system (pitch) in use above this speed, kt
  float acf_AShi_psi_V = 0.0f;  // high-speed stability system (yaw) in use above this speed, kt
  float acf_AShi_phi_V = 0.0f;  // high-speed stability system (roll) in use above this speed, kt
  float acf_ASlo_max_thedot = 0.0f;  // low speed: pitch rate commanded at full stick, deg/s
  float acf_ASlo_thedot_k = 0.0f;  // low speed: deflection fraction per deg/s of pitch-rate error
  float acf_ASlo_max_psidot = 0.0f;  // low speed: yaw rate commanded at full pedal, deg/s
  float acf_ASlo_psidot_k = 0.0f;  // low speed: deflection fraction per deg/s of yaw-rate error
  float acf_ASlo_max_phidot = 0.0f;  // low speed: roll rate commanded at full stick, deg/s
  float acf_ASlo_phidot_k = 0.0f;  // low speed: deflection fraction per deg/s of roll-rate error
  float acf_AShi_max_G = 0.0f;  // high speed: load factor commanded at full stick, g
  float acf_AShi_G_k = 0.0f;  // high speed: deflection fraction per g of error
  float acf_AShi_Gdot_k = 0.0f;  // high speed: deflection fraction per g/s
  float acf_AShi_max_alpha = 0.0f;  // high speed: angle of attack commanded at full stick, deg
  float acf_AShi_alpha_k = 0.0f;  // high speed: deflection fraction per degree of angle-of-attack error
  float acf_AShi_alphadot_k = 0.0f;  // high speed: deflection fraction per deg/s of angle-of-attack rate
  float acf_AShi_max_beta = 0.0f;  // high speed: sideslip commanded at full pedal, deg
  float acf_AShi_beta_k = 0.0f;  // high speed: deflection fraction per degree of sideslip error
  float acf_AShi_betadot_k = 0.0f;  // high speed: deflection fraction per deg/s of sideslip rate
  float acf_AShi_max_phidot = 0.0f;  // high speed: roll rate commanded at full stick, deg/s
  float acf_AShi_phidot_k = 0.0f;  // high speed: deflection fraction per deg/s of roll-rate error
  float acf_ASlo_max_the = 0.0f;  // low speed, attitude tracking: pitch at full stick, deg
  float acf_ASlo_the_k = 0.0f;  // low speed: deflection fraction per degree of pitch error
  float acf_ASlo_max_phi = 0.0f;  // low speed, attitude tracking: bank at full stick, deg
  float acf_ASlo_phi_k = 0.0f;  // low speed: deflection fraction per degree of bank error
  float acf_ASlo_ptch_rat = 0.0f;  // low speed: share of raw stick input added in pitch
  float acf_AShi_ptch_rat = 0.0f;  // high speed: share of raw stick input added in pitch
  float acf_ASlo_hdng_rat = 0.0f;  // low speed: share of raw pedal input added in yaw
  float acf_AShi_hdng_rat = 0.0f;  // high speed: share of raw pedal input added in yaw
  float acf_ASlo_roll_rat = 0.0f;  // low speed: share of raw stick input added in roll
  float acf_AShi_roll_rat = 0.0f;  // high speed: share of raw stick input added in roll

  // Autopilot and governor constants.
  int acf_custom_autopilot = 0;  // use the custom autopilot constants below
  int acf_otto_ah_source_type = 0;  // attitude source of the autopilot: 10 AHRS, 11 electric gyro, 12 vacuum gyro
  int acf_otto_dg_source_type = 0;  // heading source of the autopilot: 10 AHRS, 11 electric gyro, 12 vacuum gyro
  int acf_load_alt_presel_on_alt_hit = 0;  // altitude loaded into the preselector when altitude hold engages
  int acf_go_to_pitch_mode_on_alt_arm = 0;  // autopilot goes to pitch mode when altitude is armed
  int acf_TOGA_discos_servos = 0;  // TOGA disconnects the servos
  int acf_alt_always_armed = 0;  // altitude preselect always armed
  int acf_ptch_but_adjusts_alt_hold = 0;  // nose-up and nose-down buttons adjust altitude hold
  int acf_fdir_needed_to_engage_servo = 0;  // servos engage only with the flight director on
  int acf_alt_hard_locked_on_cws = 0;  // control-wheel steering button adjusts altitude hold
  float acf_auto_psi_for_dir_change = 0.0f;  // heading-select change beyond which the turn direction reverses, deg
  float acf_auto_engage_BC_deg = 0.0f;  // localizer intercept angle that engages back course, 0 for never, deg
  float acf_ott_asi_thro_per_sec = 0.0f;  // autothrottle: throttle change allowed per second, fraction/s
  float acf_ott_asi_sec_into_future = 0.0f;  // autothrottle: speed prediction time, s
  float acf_ott_asi_kts_off_for_full_def = 0.0f;  // autothrottle: speed error for full throttle, kt
  float acf_ott_gls_sec_into_future = 0.0f;  // glideslope deviation prediction time, s
  float acf_ott_phi_sec_into_future = 0.0f;  // roll prediction time, s
  float acf_ott_phi_deg_off_for_full_def = 0.0f;  // roll error for full aileron, deg
  float acf_ott_phi_sec_to_tune = 0.0f;  // roll fine-tuning time, s
  float acf_ott_loc_sec_into_future = 0.0f;  // localizer deviation prediction time, s
  float acf_deg_psi_per_deg_def = 0.0f;  // localizer gain: heading change per degree of deviation, deg/deg
  float acf_deg_the_per_deg_def = 0.0f;  // glideslope gain: pitch change per degree of deviation, deg/deg
  float acf_ott_the_sec_into_future = 0.0f;  // pitch prediction time, s
  float acf_ott_the_deg_off_for_full_def = 0.0f;  // pitch error for full elevator, deg
  float acf_ott_the_sec_to_tune = 0.0f;  // pitch fine-tuning time, s
  float acf_ott_the_deg_per_kt = 0.0f;  // pitch change per knot in speed-hold-with-pitch, deg/kt
  int acf_custom_govnr = 0;  // use the custom governor (FADEC) constants below
  float acf_govnr_del = 0.0f;  // governor displacement term: throttle per RPM difference from the red line
  float acf_govnr_dot = 0.0f;  // governor rate term: throttle per RPM rate of change
  float acf_govnr_jrk = 0.0f;  // governor acceleration term: throttle per RPM acceleration
};
