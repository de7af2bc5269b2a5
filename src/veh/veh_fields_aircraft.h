#pragma once
// Stored fields of the whole aircraft: identity, speed markings and limits, reference points, views, engines and
// systems. Each field is named after its property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds. Values are in the units the aircraft file keeps until the design is
// converted after loading; positions are arms from the design's reference point, index 0 lateral, 1 vertical,
// 2 longitudinal.
#include <cstdint>

inline constexpr int veh_engn_slots = 8;  // per-engine and per-propeller settings
inline constexpr int veh_elec_slots = 8;  // batteries and generators
inline constexpr int veh_view_slots = 9;  // views with their own horizon height
inline constexpr int veh_view_kinds = 5;  // view kinds that choose what of the aircraft is drawn

struct veh_fields_aircraft {
  // The version of the file the design was read from; set by the reader, never a property.
  std::int32_t file_version = 0;
  // Identity.
  char acf_tailnum[40] = {};  // tail number (registration) of the aircraft
  char acf_author[500] = {};  // author of the design
  char acf_descrip[260] = {};  // description of the aircraft
  char acf_notes[240] = {};  // free notes
  char acf_ICAO[40] = {};  // ICAO aircraft type code

  // Speed markings and load limits.
  // minimum control speed with one engine out (airspeed-indicator marking only), kt or mph
  float acf_Vmca_kts = 0.0f;
  float acf_Vso_kts = 0.0f;  // stall speed with flaps deployed (marking only), kt or mph
  float acf_Vs_kts = 0.0f;  // stall speed with flaps retracted (marking only), kt or mph
  float acf_Vyse_kts = 0.0f;  // best climb speed with one engine out (marking only), kt or mph
  float acf_Vfe1_kts = 0.0f;  // maximum speed for the first flap notch (marking only), kt or mph
  float acf_Vfem_kts = 0.0f;  // maximum speed for full flaps (marking only), kt or mph
  float acf_Vle_kts = 0.0f;  // maximum speed with gear extended (marking only), kt or mph
  float acf_Vno_kts = 0.0f;  // maximum speed in rough air (marking only), kt or mph
  float acf_Vne_kts = 0.0f;  // never-exceed speed (marking only), kt or mph
  float acf_V_ref_ms = 0.0f;  // reference speed (recomputed when the aircraft is loaded into a slot), m/s
  float acf_Mmo = 0.0f;  // maximum operating Mach number (marking only), Mach
  float acf_Gneg = 0.0f;  // negative load-factor limit, g
  float acf_Gpos = 0.0f;  // positive load-factor limit, g

  // Reference points and hooks.
  float acf_pe_xyz[3] = {};  // pilot's viewpoint: lateral, vertical, longitudinal arm, ft
  float acf_cockpit_xyz[3] = {};  // position of the 3-D cockpit object: lateral, vertical, longitudinal arm, ft
  float acf_board_xyz[3] = {};  // boarding door: lateral, vertical, longitudinal arm, ft
  float acf_refuel_xyz[3] = {};  // aerial refuelling port: lateral, vertical, longitudinal arm, ft
  int acf_has_refuel = 0;  // has an aerial refuelling port
  float acf_tow_hook_Y = 0.0f;  // tow hook, vertical arm, ft
  float acf_tow_hook_Z = 0.0f;  // tow hook, longitudinal arm, ft
  float acf_win_hook_Y = 0.0f;  // winch hook, vertical arm, ft
  float acf_win_hook_Z = 0.0f;  // winch hook, longitudinal arm, ft

  // Views and panel display.
  float acf_HUD_del_x = 0.0f;  // HUD width, px
  float acf_HUD_del_y = 0.0f;  // HUD height, px
  float acf_yawstring_x = 0.0f;  // sideslip (yaw) string position X, 0 for none, px
  float acf_yawstring_y = 0.0f;  // sideslip (yaw) string position Y, 0 for none, px
  float acf_scrolldef_x = 0.0f;  // default rightward scroll of a panel larger than the screen, px
  float acf_scrolldef_y = 0.0f;  // default downward scroll of a panel larger than the screen, px
  // height of the horizon (view centre Y) per view, px: 0 forward panel view, 3 right side views,
  // 4 aft view, 7 left side views
  float acf_cockpit_planned_vanish_y[veh_view_slots] = {};
  // show the 3-D cockpit object, per view kind: 0 forward 2-D panel views, 1 3-D cockpit view,
  // 2 forward no-panel views, 3 side 2-D panel views, 4 external views
  int acf_new_plot_ZV3D_cock[veh_view_kinds] = {};
  // draw the outside of the aircraft geometry, per view kind as above
  int acf_new_plot_outer_acf[veh_view_kinds] = {};
  // draw the inside of the aircraft geometry, per view kind as above
  int acf_new_plot_inner_acf[veh_view_kinds] = {};

  // Warnings and cockpit options.
  int acf_warn_airliner = 0;  // airliner aural warning system (sink rate, gear and the like)
  int acf_warn_fighter = 0;  // fighter aural warning system
  int acf_warn_alt_app_1000 = 0;  // altitude alert approaching 1000 ft from the preselected altitude
  int acf_warn_alt_dep_1000 = 0;  // altitude alert departing 1000 ft from the selected altitude
  int acf_warn_alt_app_300 = 0;  // altitude alert approaching 300 ft from the preselected altitude
  int acf_warn_alt_dep_300 = 0;  // altitude alert departing 300 ft from the selected altitude
  int acf_warn_alt_app_200 = 0;  // altitude alert approaching 200 ft from the preselected altitude
  int acf_warn_alt_dep_200 = 0;  // altitude alert departing 200 ft from the selected altitude
  int acf_warn_alt_app_100 = 0;  // altitude alert approaching 100 ft from the preselected altitude
  int acf_warn_alt_dep_100 = 0;  // altitude alert departing 100 ft from the selected altitude
  int acf_warn_alt_app_mode = 0;  // altitude alert when the autopilot engages altitude hold
  int acf_warn_alt_dep_mode = 0;  // altitude alert when the autopilot disengages altitude hold
  int acf_warn_gear = 0;  // gear warning horn
  int acf_warn_verbal_gear = 0;  // spoken gear callout
  int acf_warn_stall = 0;  // aural stall warning
  int acf_warn_verbal_stall = 0;  // spoken stall callout
  int acf_warn_lorot_EQ = 0;  // low rotor RPM horn
  int acf_warn_hirot_EQ = 0;  // high rotor RPM horn
  int acf_warn_transonic_EQ = 0;  // transonic warning horn
  int acf_warn_verbal_500_agl = 0;  // spoken 500 ft above-ground callout
  float acf_stall_warn_aoa = 0.0f;  // angle of attack at which the stall warning sounds (warning only), deg
  float acf_radio_alt_callout_advance = 0.0f;  // advance of the decision-height callout of the radio altimeter, ft
  int acf_hud_tapes_track_vector = 0;  // HUD speed and altitude tapes follow the velocity vector
  int acf_show_ott_asi = 0;  // airspeed indicator shows the autopilot speed setting
  int acf_asi_is_kts = 0;  // airspeed unit of the indicator and of the V-speed keys: knots (1) or miles per hour (0)
  // cockpit kind, 0 to 8: general aviation, airliner, fighter, glider, helicopter, autogyro,
  // general IFR, gyro twin, fighter IFR
  int acf_cockpit_type = 0;
  int acf_vario_type = 0;  // variometer kind (recomputed after loading from the panel)
  int acf_is_glossy = 0;  // aircraft surface is glossy
  int acf_windshield_scratchy = 0;  // windshield is plexiglass or shows scratches in direct sunlight
  int acf_livery_req = 0;  // livery requested for the aircraft (also set at run time)
  int acf_cockpit_obj_lit = 0;  // interior flood lights light the 3-D cockpit object
  int acf_hoops_hud_EQ = 0;  // has a highway-in-the-sky HUD
  int acf_beacon_EQ = 0;  // marker beacon audio
  int acf_avionics_EQ = 0;  // avionics fitted (recomputed after loading)

  // Engines and propellers (values shared by all engines).
  int acf_num_engn = 0;  // number of engines (limits which engine records are written)
  // number of propellers or rotors (limits which propeller records are written; adjusted after
  // loading: 0 without a propeller-driving engine, else at least 1)
  int acf_num_prop = 0;
  float acf_rock_max_sl = 0.0f;  // rocket thrust at sea level, lb
  float acf_power_max_limit = 0.0f;  // maximum allowable engine power at sea level, standard day, hp
  float acf_thrust_max_limit = 0.0f;  // maximum allowable thrust at 100% N1, sea level, standard day, lb
  float acf_rock_max_opt = 0.0f;  // rocket thrust at its design altitude, lb
  // thermodynamic (unlimited) engine power (recomputed when the aircraft is loaded into a slot)
  float acf_power_max_thermo = 0.0f;
  // thermodynamic (unlimited) thrust (recomputed when the aircraft is loaded into a slot)
  float acf_thrust_max_thermo = 0.0f;
  float acf_rock_max_vac = 0.0f;  // rocket thrust in vacuum, lb
  // maximum allowable engine torque (recomputed after loading from the power limit and the red line), N m
  float acf_trq_max_eng_nm_limit = 0.0f;
  float acf_rock_h_opt = 0.0f;  // altitude of the rocket's maximum thrust, ft
  float acf_trq_max_eng_nm_thermo = 0.0f;  // thermodynamic engine torque (recomputed after loading), N m
  float acf_face_rocket = 0.0f;  // rocket nozzle exit area (visible flame only), sq ft
  float acf_trans_loss = 0.0f;  // part of the engine power lost in the transmission
  // critical altitude: highest altitude at which the engine still gives full power, ft
  float acf_crit_alt_mtr = 0.0f;
  // engine power ratio that results from the critical altitude (recomputed when the aircraft is loaded into a slot)
  float acf_engine_pwr_rat_from_crit_alt = 0.0f;
  float acf_rotor_mi_rat = 0.0f;  // propeller or rotor mass compared with solid aluminium
  float acf_tip_weight = 0.0f;  // weight in each rotor tip, lb
  float acf_burner_inc = 0.0f;  // additional thrust of the afterburner, lb
  float acf_bypass_ratio = 0.0f;  // engine bypass ratio
  float acf_max_mach_eff = 0.0f;  // highest Mach number at which the inlet passes air efficiently, Mach
  float acf_face_jet = 0.0f;  // compressor frontal area, sq ft
  float acf_EPR_max = 0.0f;  // maximum engine pressure ratio (recomputed when the aircraft is loaded into a slot)
  float acf_min_n1 = 0.0f;  // minimum N1 for fuel introduction during start, %
  float acf_spool_time_jet = 0.0f;  // spool-up time of free turbines and jets, s
  float acf_fan_rpm_for_n1_100 = 0.0f;  // fan speed at 100% N1, rpm
  float acf_idle_rat[2] = {};  // low and high idle adjustment (about 1.00)
  float acf_throt_max_fwd_nrm = 0.0f;  // maximum forward throttle with all engines operating
  float acf_throt_max_fwd_emr = 0.0f;  // maximum throttle after an engine failure
  float acf_throt_max_rev = 0.0f;  // maximum throttle in reverse
  float acf_thrust_rev_dep_time = 0.0f;  // thrust reverser deployment and retraction time, s
  float acf_RSC_idlespeed_ENGN = 0.0f;  // engine idle speed, rpm
  float acf_RSC_mingov_ENGN = 0.0f;  // minimum engine speed with the propeller governor, rpm
  float acf_RSC_mingreen_ENGN = 0.0f;  // engine speed at the bottom of the green arc, rpm
  float acf_RSC_maxgreen_ENGN = 0.0f;  // engine speed at the top of the green arc, rpm
  float acf_RSC_redline_ENGN = 0.0f;  // engine red line: maximum allowable engine speed, rpm
  // propeller idle speed (recomputed after loading from the engine value and the gear ratio), rpm
  float acf_RSC_idlespeed_PROP = 0.0f;
  float acf_RSC_mingov_PROP = 0.0f;  // minimum propeller speed with the governor (recomputed after loading), rpm
  // propeller speed at the bottom of the green arc (recomputed after loading), rpm
  float acf_RSC_mingreen_PROP = 0.0f;
  float acf_RSC_maxgreen_PROP = 0.0f;  // propeller speed at the top of the green arc (recomputed after loading), rpm
  float acf_RSC_redline_PROP = 0.0f;  // propeller red line (recomputed after loading), rpm
  float acf_auto_omega_idle = 0.0f;  // propeller speed commanded with the power lever at idle (automatic RPM), rpm
  float acf_auto_omega_open = 0.0f;  // propeller speed commanded with the power lever part way, rpm
  float acf_auto_omega_fire = 0.0f;  // propeller speed commanded with the power lever at maximum, rpm
  float acf_fuel_intro_time_prop = 0.0f;  // ramp time of fuel introduction during start, propeller engines, s
  float acf_throt_time_prop = 0.0f;  // time for the throttle to bring in full torque from idle, propeller engines, s
  float acf_fuel_intro_time_jet = 0.0f;  // ramp time of fuel introduction during start, jets, s
  float acf_throt_time_jet = 0.0f;  // time for the throttle to go from idle to maximum, jets, s
  float acf_boost_ratio = 0.0f;  // throttle boost from anti-detonant injection
  float acf_boost_max_seconds = 0.0f;  // boost capacity, s
  float acf_tip_mach_des_50 = 0.0f;  // propeller tip Mach number at 50% power (constant-Mach propellers), Mach
  float acf_tip_mach_des_100 = 0.0f;  // propeller tip Mach number at 100% power (constant-Mach propellers), Mach
  float acf_go_to_beta_below_thro = 0.0f;  // joystick throttle below which the propeller goes to beta
  float acf_go_to_revr_below_thro = 0.0f;  // joystick throttle below which the propeller goes to reverse
  float acf_feathered_pitch = 0.0f;  // propeller pitch when feathered, deg
  float acf_beta_pitch = 0.0f;  // propeller pitch in beta, deg
  float acf_reversed_pitch = 0.0f;  // propeller pitch in reverse (negative), deg
  // exhaust position relative to the engine, non-jets: lateral, vertical, longitudinal, ft
  float acf_exhaust_os_xyz[3] = {};
  float acf_exhaust_rat = 0.0f;  // exhaust dirtiness relative to the default
  int acf_shut_off_fuel_at_min_prop = 0;  // fuel shuts off when the propeller control is at minimum
  int acf_fadec_allows_overboost = 0;  // FADEC or automatic waste-gate keeps engines within maximum power or thrust
  int acf_collective_en = 0;  // propeller that is the main rotor (recomputed after loading)
  int acf_use_manual_prop_inc = 0;  // propeller element incidence is set by hand
  int acf_folding_prop_EQ = 0;  // propeller folds at very low RPM
  int acf_inverted_fuel_oil_EQ = 0;  // fuel and oil systems work in negative g
  int acf_feather_on_engn_fail_EQ = 0;  // propellers feather after an engine failure
  int acf_feather_on_prop_pull_EQ = 0;  // propellers feather with the propeller control at minimum
  int acf_feather_on_mixt_pull_EQ = 0;  // propellers feather with the mixture at minimum
  int acf_fadec_EQ_rpm_limit = 0;  // FADEC keeps propeller-driving engines within RPM limits
  int acf_fadec_EQ_mixture = 0;  // FADEC keeps the fuel-air ratio of piston engines
  int acf_beta_prop_EQ = 0;  // beta range available
  int acf_rev_thrust_EQ = 0;  // reverse thrust available
  int acf_auto_rpm_EQ = 0;  // propeller RPM and throttle set automatically from one power lever
  int acf_auto_sync_EQ = 0;  // throttles synchronise automatically when close
  int acf_govnr_EQ = 0;  // throttle governor holds rotor RPM (helicopters)
  int acf_auto_cowl_flaps_EQ = 0;  // cowl flaps hold mid-green cylinder-head temperature
  int acf_auto_trim_EQ = 0;  // pitch loads trimmed out automatically
  float acf_SFC_alt_lo_PRP = 0.0f;  // low reference altitude for propeller-engine fuel consumption, ft
  float acf_SFC_half_lo_PRP = 0.0f;  // specific fuel consumption at half power, low altitude, lb/hp/h
  float acf_SFC_full_lo_PRP = 0.0f;  // specific fuel consumption at full power, low altitude, lb/hp/h
  float acf_SFC_alt_hi_PRP = 0.0f;  // high reference altitude for propeller-engine fuel consumption, ft
  float acf_SFC_half_hi_PRP = 0.0f;  // specific fuel consumption at half power, high altitude, lb/hp/h
  float acf_SFC_full_hi_PRP = 0.0f;  // specific fuel consumption at full power, high altitude, lb/hp/h
  float acf_ff_rat_idle_PRP = 0.0f;  // idle fuel flow relative to maximum, propeller engines
  float acf_SFC_alt_lo_JET = 0.0f;  // low reference altitude for jet fuel consumption, ft
  float acf_SFC_half_lo_JET = 0.0f;  // specific fuel consumption at half thrust, low altitude, lb/lb/h
  float acf_SFC_full_lo_JET = 0.0f;  // specific fuel consumption at full thrust, low altitude, lb/lb/h
  float acf_SFC_alt_hi_JET = 0.0f;  // high reference altitude for jet fuel consumption, ft
  float acf_SFC_half_hi_JET = 0.0f;  // specific fuel consumption at half thrust, high altitude, lb/lb/h
  float acf_SFC_full_hi_JET = 0.0f;  // specific fuel consumption at full thrust, high altitude, lb/lb/h
  float acf_ff_rat_idle_JET = 0.0f;  // idle fuel flow relative to maximum, jets
  float acf_SFC_ROC = 0.0f;  // rocket specific fuel consumption, lb/lb/h

  // Transmissions, starters, electrical, hydraulic and pressurisation systems.
  int acf_num_xmsn = 0;  // number of independent transmissions
  int acf_xmsn_of_engn[veh_engn_slots] = {};  // transmission that each engine feeds, per engine
  int acf_xmsn_of_prop[veh_engn_slots] = {};  // transmission that feeds each propeller, per propeller
  float acf_starter_rat = 0.0f;  // starter and battery strength relative to the default (about 1.00)
  int acf_starter_is_air_driven = 0;  // starter is air-driven (1) or electric (0)
  int acf_starter_engages_fuel = 0;  // the starter also turns on fuel to the engine
  int acf_starter_engages_ignition = 0;  // the starter also engages ignition (magnetos)
  int acf_starter_engages_igniter_arm = 0;  // the starter arms the igniters
  int acf_starter_engages_igniter_on = 0;  // the starter engages the igniters
  int acf_inverter_for_radar = 0;  // an inverter drives the radar
  int acf_inverter_for_otto = 0;  // an inverter drives the autopilot
  int acf_inverter_for_elec_gyros = 0;  // an inverter drives the electric gyros (HSI, RMI, ADF)
  int acf_inverter_for_ind_trq = 0;  // an inverter drives the torque indicators
  int acf_num_buses = 0;  // number of electrical buses
  int acf_buses_always_tied = 0;  // buses always cross-tied: any generator and battery feeds both
  int acf_num_batteries = 0;  // number of batteries
  int acf_num_generators = 0;  // number of generators
  int acf_num_inverters = 0;  // number of inverters
  float acf_max_gen_amp_per_gen[veh_elec_slots] = {};  // maximum current of each generator, A
  int acf_bus_bat_is_on[veh_elec_slots] = {};  // bus that each battery feeds
  int acf_bus_gen_is_on[veh_elec_slots] = {};  // bus that each generator feeds
  float acf_solar_cover_part = 0.0f;  // share of the upper wing surfaces covered with solar cells
  float acf_solar_eta = 0.0f;  // solar cell efficiency
  float acf_battery_watt_hr_max = 0.0f;  // battery capacity, Wh
  float acf_hyd_max_p = 0.0f;  // maximum hydraulic pressure (recomputed after loading from the pump pressures), psi
  float acf_hyd_max_p_eng = 0.0f;  // maximum pressure of the engine-driven hydraulic pumps, psi
  float acf_hyd_max_p_rot = 0.0f;  // maximum pressure of the rotor-driven hydraulic pumps, psi
  float acf_hyd_max_p_ele = 0.0f;  // maximum pressure of the electric hydraulic pump, psi
  int acf_hyd_ele_pump_0123 = 0;  // electric hydraulic pump: 1 feeds system A, 2 feeds system B, 3 both, 0 none
  // rotor-driven hydraulic pump of each propeller, coded as for the electric pump
  int acf_hyd_prop_pump_0123[veh_engn_slots] = {};
  float acf_hyd_max_p_RAT = 0.0f;  // maximum pressure of the ram-air-turbine pump, psi
  int acf_hyd_rat_pump_0123 = 0;  // ram-air-turbine hydraulic pump, coded as for the electric pump
  // engine-driven hydraulic pump of each engine, coded as for the electric pump
  int acf_hyd_engn_pump_0123[veh_engn_slots] = {};
  int acf_hyd_flaps = 0;  // flaps are hydraulic
  int acf_hyd_gear = 0;  // landing gear is hydraulic
  // hydraulic gear on hydraulic failure: 0 fails up, 1 fails down, 2 fails down below
  // "_hyd_gear_fail_speed"
  int acf_hyd_gear_fail_mode = 0;
  float acf_hyd_gear_fail_speed = 0.0f;  // speed below which hydraulic gear fails down, kt
  int acf_hyd_nw_steer = 0;  // nosewheel steering is hydraulic
  int acf_hyd_brakes = 0;  // brakes are hydraulic
  int acf_hyd_flightcons = 0;  // flight controls are hydraulic
  float acf_manual_reversion_rat = 0.0f;  // control authority by manual reversion when hydraulics are lost
  int acf_auto_pressurization = 0;  // pressurisation managed automatically (cabin held at 7,500 ft up to the limit)
  float acf_max_press_diff = 0.0f;  // maximum pressure differential of the pressurisation, psi
  int acf_dump_press_below_1k = 0;  // pressure dumped automatically below 1000 ft radio altitude
  float acf_dump_altitude = 0.0f;  // cabin altitude of the emergency pressurisation dump, ft
};
