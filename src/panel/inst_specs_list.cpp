/*
 * Three constant tables tell the spec loader which files to open, how many lines or pairs to take
 * from each, and so where every number lands. In the first two tables the position of a row is its
 * storage index: the loader derives the slot from the row number, so inserting, removing or
 * reordering rows moves data to other slots. The third table carries the instrument type in each
 * row, and that type picks the slot instead. The paths are relative, and the loader puts the
 * aircraft folder and then the shared bitmaps folder in front of them.
 */
#include "panel/inst_specs_list.h"

// Entry i is the tape of the instrument named after it.
const std::array<tape_spec_file, tape_spec_count> tape_spec_files = {{
    {"cockpit/standard six/airspeed/AOA_linear.txt", 1, 4},  // AOA_lin
    {"cockpit/standard six/airspeed/ASI_linear.txt", 1, 4},  // asi_lin
    {"cockpit/supplement/gmeter_linear.txt", 1, 4},  // ins_gmeter_lin
    {"cockpit/standard six/airspeed/Mach_linear.txt", 1, 4},  // mach_lin
    {"cockpit/standard six/altimeters/radioalt_linear.txt", 1, 4},  // radalt_lin
    {"cockpit/standard six/vertical speed/vvi_linear.txt", 1, 4},  // vvi_lin
    {"cockpit/standard six/altimeters/alt_GA.txt", 2, 5},  // alt_GA
    {"cockpit/standard six/artificial horizons/horizon_GA_vac.txt", 1, 4},  // horiz_vac
    {"cockpit/standard six/artificial horizons/horizon_GA_vac_adj.txt", 1, 4},  // horiz_vac_adj
    {"cockpit/standard six/artificial horizons/horizon_GA_vac_flag.txt", 1, 4},  // horiz_vac_flag
    {"cockpit/standard six/artificial horizons/horizon_GA_vac_flag_adj.txt", 1, 4},  // horiz_vac_flag_adj
    {"cockpit/standard six/artificial horizons/horizon_GA_elec_flag.txt", 1, 4},  // horiz_elec_flag
    {"cockpit/standard six/artificial horizons/horizon_GA_elec_flag_adj.txt", 1, 4},  // horiz_elec_flag_adj
    {"cockpit/standard six/artificial horizons/horizon_glass_GA.txt", 1, 4},  // horiz_gls_GA
    {"cockpit/standard six/artificial horizons/horizon_glass_BC.txt", 1, 4},  // horiz_gls_BC
    {"cockpit/standard six/artificial horizons/horizon_glass_HM.txt", 1, 4},  // horiz_gls_HM
    {"cockpit/standard six/artificial horizons/horizon_small.txt", 1, 4},  // horiz_small
    {"cockpit/standard six/artificial horizons/horizon_small_adj.txt", 1, 4},  // horiz_small_adj
    {"cockpit/EFIS/EFIS elements primary/el_horizon.txt", 1, 4},  // EFIS_horizon
    {"cockpit/EFIS/EFIS elements primary/el_horizon_CDI.txt", 1, 4},  // EFIS_horizon_CDIs
    {"cockpit/standard six/artificial horizons/all_attitude.txt", 1, 4},  // total_attitude
    {"cockpit/standard six/artificial horizons/horizon_90_pitch.txt", 1, 4},  // horiz_90
    {"cockpit/IOS/IOS_horiz.txt", 1, 4},  // IOS_horiz
}};

// Entry i is the digit window of the instrument named after it.
const std::array<digit_window_file, digit_window_count> digit_window_files = {{
    {"cockpit/standard six/altimeters/alt_linear.txt", 13, false},  // alt_lin
    {"cockpit/standard six/altimeters/alt_GA_dig.txt", 13, false},  // alt_GA_dig
    {"cockpit/standard six/altimeters/alt_BC_dig.txt", 13, false},  // alt_BC_dig
    {"cockpit/standard six/altimeters/alt_HM_dig.txt", 13, false},  // alt_HM_dig
    {"cockpit/standard six/altimeters/alt_HM_small_dig.txt", 13, false},  // alt_HM_small_dig
    {"cockpit/IOS/IOS_alt.txt", 13, false},  // IOS_alt
    {"cockpit/standard six/altimeters/alt_ias_combo.txt", 13, false},  // alt_spd_combo
    {"cockpit/autopilot/autopilot select/ott_disp_SPD.txt", 4, false},  // ott_spd_disp
    {"cockpit/autopilot/autopilot select/ott_disp_HDG.txt", 3, false},  // ott_hdg_disp
    {"cockpit/autopilot/autopilot select/ott_disp_VVI.txt", 4, false},  // ott_vvi_disp
    {"cockpit/autopilot/autopilot select/ott_disp_ALT.txt", 3, false},  // ott_alt_disp
    {"cockpit/EFIS/EFIS elements primary/el_altitude.txt", 5, true},  // EFIS_altitude
    {"cockpit/EFIS/EFIS elements primary/el_airspeed.txt", 4, true},  // EFIS_airspeed
    {"cockpit/HUD/HUD_altitude.txt", 5, true},  // HUD_altitude
    {"cockpit/HUD/HUD_airspeed.txt", 4, true},  // HUD_airspeed
    {"cockpit/pressurization/set_cabin_alt.txt", 3, false},  // press_cabin_alt_set
    {"cockpit/pressurization/set_aircraft_alt.txt", 3, false},  // press_arcft_alt_set
    {"cockpit/autopilot/autopilot select/ott_disp_OBS1.txt", 3, false},  // ott_OBS1_disp
    {"cockpit/autopilot/autopilot select/ott_disp_OBS2.txt", 3, false},  // ott_OBS2_disp
}};

// Row order does not decide where numbers go here, as the loader writes to element type of each
// array; if two rows shared a type, the later one would overwrite the earlier. The last number is
// how many pairs are read, one pair per line: 1 fills only cus_dat_1 and cus_dat_2, while 6, as
// for inst_ins_HSI_1_BC, reaches cus_dat12. The row count must equal type_spec_count: extra rows
// do not compile, and with too few the remaining elements hold null paths, which the loader would
// turn into a std::string. A larger pair count than the file holds lines for would read past its
// data.
const std::array<type_spec_file, type_spec_count> type_spec_files = {{
    {inst_ins_fuel_linear_GA, "cockpit/fuel/fuel_linear_GA.txt", 1},
    {inst_ALL_fuel_linear_GA, "cockpit/fuel/fuel_linear_all_GA.txt", 1},
    {inst_ins_fuel_round_twin_GA, "cockpit/fuel/fuel_round_twin_GA.txt", 1},
    {inst_ins_thermo_linC, "cockpit/supplement/thermo_linear_C.txt", 1},
    {inst_ins_thermo_linF, "cockpit/supplement/thermo_linear_F.txt", 1},
    {inst_ins_thermo_rnd, "cockpit/supplement/thermo_round.txt", 2},
    {inst_ins_atmo_temp_rnd, "cockpit/supplement/atmo_temp_round.txt", 2},
    {inst_oxygen_qty, "cockpit/supplement/oxygen_qty.txt", 2},
    {inst_ins_turn, "cockpit/standard six/turn slip/turn.txt", 2},
    {inst_ins_needle, "cockpit/standard six/turn slip/needle.txt", 2},
    {inst_HUD_horizon, "cockpit/HUD/HUD_horizon.txt", 2},
    {inst_EFIS_vvi_vert, "cockpit/EFIS/EFIS elements primary/el_vvi_vert.txt", 2},
    {inst_han_thrott_vern, "cockpit/handles/han_thro_vernier.txt", 1},
    {inst_han_thrott_lin, "cockpit/handles/han_thro_linear.txt", 1},
    {inst_han_prop_vern, "cockpit/handles/han_prop_vernier.txt", 1},
    {inst_han_prop_lin, "cockpit/handles/han_prop_linear.txt", 1},
    {inst_han_mixture_vern, "cockpit/handles/han_mixture_vernier.txt", 1},
    {inst_han_mixture_lin, "cockpit/handles/han_mixture_linear.txt", 1},
    {inst_han_cheat_vern, "cockpit/handles/han_cheat_vernier.txt", 1},
    {inst_han_cheat_lin, "cockpit/handles/han_cheat_linear.txt", 1},
    {inst_han_cowlflaps, "cockpit/handles/han_cowlflaps.txt", 1},
    {inst_han_alt_air, "cockpit/handles/han_alt_air.txt", 1},
    {inst_han_primer, "cockpit/handles/han_primer.txt", 1},
    {inst_han_alt_static, "cockpit/handles/han_alt_static.txt", 1},
    {inst_han_sbrake_manual, "cockpit/handles/han_sbrake1.txt", 1},
    {inst_han_sbrake_otto, "cockpit/handles/han_sbrake2.txt", 1},
    {inst_han_sweep, "cockpit/handles/han_sweep.txt", 2},
    {inst_han_dihed, "cockpit/handles/han_dihedral.txt", 2},
    {inst_han_vect, "cockpit/handles/han_vect.txt", 2},
    {inst_han_incidence, "cockpit/handles/han_incidence.txt", 2},
    {inst_han_retract, "cockpit/handles/han_retract.txt", 2},
    {inst_han_collective, "cockpit/handles/han_collective.txt", 1},
    {inst_han_displacement, "cockpit/handles/han_displacement.txt", 1},
    {inst_han_tail_lock, "cockpit/handles/han_tailwheel_lock.txt", 1},
    {inst_han_water_rudder, "cockpit/handles/han_water_rudder.txt", 1},
    {inst_han_water_ballast, "cockpit/handles/han_water_ballast.txt", 1},
    {inst_han_flap_act_GA, "cockpit/flaps/han_flap_GA.txt", 1},
    {inst_han_flap_act_BC, "cockpit/flaps/han_flap_BC.txt", 1},
    {inst_han_flap_act_HM, "cockpit/flaps/han_flap_HM.txt", 1},
    {inst_flap_ind_lin, "cockpit/flaps/indicate_flap_linear.txt", 1},
    {inst_flap_ind_lab, "cockpit/flaps/indicate_flap_label.txt", 2},
    {inst_flap_ind_rnd, "cockpit/flaps/indicate_flap_round.txt", 1},
    {inst_flap_slat_ind_rnd, "cockpit/flaps/indicate_flap_slat_round.txt", 2},
    {inst_ins_HSI_1_GA, "cockpit/standard six/HSIs/HSI_1_GA.txt", 4},
    {inst_ins_HSI_1_BC, "cockpit/standard six/HSIs/HSI_1_BC.txt", 6},
    {inst_ins_HSI_1_HM, "cockpit/standard six/HSIs/HSI_1_HM.txt", 6},
    {inst_ins_HSI_2_GA, "cockpit/standard six/HSIs/HSI_2_GA.txt", 4},
    {inst_ins_HSI_2_BC, "cockpit/standard six/HSIs/HSI_2_BC.txt", 6},
    {inst_ins_HSI_2_HM, "cockpit/standard six/HSIs/HSI_2_HM.txt", 6},
    {inst_ins_HSI_12GPS_GA, "cockpit/standard six/HSIs/HSI_12GPS_GA.txt", 4},
    {inst_ins_HSI_12GPS_BC, "cockpit/standard six/HSIs/HSI_12GPS_BC.txt", 6},
    {inst_ins_HSI_12GPS_HM, "cockpit/standard six/HSIs/HSI_12GPS_HM.txt", 6},
    {inst_ins_HSI_gls_GA, "cockpit/standard six/HSIs/HSI_glass_GA.txt", 4},
    {inst_ins_HSI_gls_BC, "cockpit/standard six/HSIs/HSI_glass_BC.txt", 4},
    {inst_ins_HSI_gls_HM, "cockpit/standard six/HSIs/HSI_glass_HM.txt", 4},
    {inst_ins_HSI_Sandel, "cockpit/standard six/HSIs/HSI_glass_Sandel.txt", 4},
    {inst_EFIS_hsi_fullround, "cockpit/EFIS/EFIS elements primary/el_HSI_full_circle.txt", 4},
    {inst_EFIS_hsi_semiround, "cockpit/EFIS/EFIS elements primary/el_HSI_semi_circle.txt", 4},
    {inst_HUD_hsi_semiround, "cockpit/HUD/HUD_HSI_round.txt", 4},
    {inst_IOS_hsi, "cockpit/IOS/IOS_hsi.txt", 4},
    {inst_EFIS_map_t_GA, "cockpit/EFIS/EFIS maps/map_t_GA.txt", 2},
    {inst_EFIS_map_t_BC, "cockpit/EFIS/EFIS maps/map_t_BC.txt", 2},
    {inst_EFIS_map_t_HM, "cockpit/EFIS/EFIS maps/map_t_HM.txt", 2},
    {inst_EFIS_map_s_GA, "cockpit/EFIS/EFIS maps/map_s_GA.txt", 2},
    {inst_EFIS_map_s_BC, "cockpit/EFIS/EFIS maps/map_s_BC.txt", 2},
    {inst_EFIS_map_s_HM, "cockpit/EFIS/EFIS maps/map_s_HM.txt", 2},
    {inst_ins_VOR1_OBS_wiper, "cockpit/nav displays/VORs/VOR_1_OBS_wiper.txt", 2},
    {inst_ins_VOR2_OBS_wiper, "cockpit/nav displays/VORs/VOR_2_OBS_wiper.txt", 2},
    {inst_ins_VOR1_OBS_LOC, "cockpit/nav displays/VORs/VOR_1_OBS_wiper_LOC.txt", 1},
    {inst_ins_VOR2_OBS_LOC, "cockpit/nav displays/VORs/VOR_2_OBS_wiper_LOC.txt", 1},
    {inst_ins_VOR1, "cockpit/nav displays/VORs/VOR_1.txt", 1},
    {inst_ins_VOR2, "cockpit/nav displays/VORs/VOR_2.txt", 1},
    {inst_ins_VOR1_OBS, "cockpit/nav displays/VORs/VOR_1_OBS.txt", 1},
    {inst_ins_VOR2_OBS, "cockpit/nav displays/VORs/VOR_2_OBS.txt", 1},
    {inst_asi_adap_GA_nodig, "cockpit/standard six/airspeed/asi_adap_GA.txt", 2},
    {inst_asi_adap_GA_dig, "cockpit/standard six/airspeed/asi_adap_GA_dig.txt", 2},
    {inst_asi_adap_BC_nodig, "cockpit/standard six/airspeed/asi_adap_BC.txt", 2},
    {inst_asi_adap_BC_dig, "cockpit/standard six/airspeed/asi_adap_BC_dig.txt", 2},
    {inst_asi_adap_HM_nodig, "cockpit/standard six/airspeed/asi_adap_HM.txt", 2},
    {inst_asi_adap_HM_dig, "cockpit/standard six/airspeed/asi_adap_HM_dig.txt", 2},
    {inst_mach_adap, "cockpit/standard six/airspeed/Mach_round.txt", 2},
    {inst_IOS_asi, "cockpit/ios/IOS_asi.txt", 2},
    {inst_vvi_adap, "cockpit/standard six/vertical speed/VVI_adap.txt", 2},
    {inst_EFIS_vvi_adap, "cockpit/EFIS/EFIS elements primary/el_vvi_adaptive.txt", 2},
    {inst_eng_rnd_ENG, "cockpit/engine/engine round/engine_RPM_engine.txt", 2},
    {inst_eng_rnd_PRP, "cockpit/engine/engine round/engine_RPM_prop.txt", 2},
    {inst_eng_rnd_N1, "cockpit/engine/engine round/engine_N1.txt", 2},
    {inst_eng_rnd_N1_tenth, "cockpit/engine/engine round/engine_N1_tenth.txt", 2},
    {inst_eng_rnd_N1_APU, "cockpit/engine/engine round/engine_N1_APU.txt", 2},
    {inst_eng_rnd_N2, "cockpit/engine/engine round/engine_N2.txt", 2},
    {inst_eng_rnd_MP, "cockpit/engine/engine round/engine_mp.txt", 2},
    {inst_eng_rnd_EPR, "cockpit/engine/engine round/engine_EPR.txt", 2},
    {inst_eng_rnd_TRQ, "cockpit/engine/engine round/engine_TRQ.txt", 2},
    {inst_eng_rnd_MAS, "cockpit/engine/engine round/engine_TRQ_mast.txt", 2},
    {inst_eng_rnd_FF, "cockpit/engine/engine round/engine_FF.txt", 2},
    {inst_eng_rnd_ITT, "cockpit/engine/engine round/engine_ITT.txt", 2},
    {inst_eng_rnd_EGT, "cockpit/engine/engine round/engine_EGT.txt", 2},
    {inst_eng_rnd_CHT, "cockpit/engine/engine round/engine_CHT.txt", 2},
    {inst_eng_rnd_pwr, "cockpit/engine/engine round/engine_pwr.txt", 2},
    {inst_eng_rnd_pct_thrust, "cockpit/engine/engine round/engine_percent_thust.txt", 2},
    {inst_eng_rnd_carbT, "cockpit/engine/engine round/engine_carbT.txt", 2},
    {inst_eng_rnd_OILQ, "cockpit/engine/engine round/engine_OILQ.txt", 2},
    {inst_eng_dig_ENG, "cockpit/engine/engine round dig/engine_dig_RPM_engine.txt", 2},
    {inst_eng_dig_PRP, "cockpit/engine/engine round dig/engine_dig_RPM_prop.txt", 2},
    {inst_eng_dig_N1, "cockpit/engine/engine round dig/engine_dig_N1.txt", 2},
    {inst_eng_dig_N2, "cockpit/engine/engine round dig/engine_dig_N2.txt", 2},
    {inst_eng_dig_MP, "cockpit/engine/engine round dig/engine_dig_mp.txt", 2},
    {inst_eng_dig_EPR, "cockpit/engine/engine round dig/engine_dig_EPR.txt", 2},
    {inst_eng_dig_TRQ, "cockpit/engine/engine round dig/engine_dig_TRQ.txt", 2},
    {inst_eng_dig_MAS, "cockpit/engine/engine round dig/engine_dig_TRQ_mast.txt", 2},
    {inst_eng_dig_FF, "cockpit/engine/engine round dig/engine_dig_FF.txt", 2},
    {inst_eng_dig_ITT, "cockpit/engine/engine round dig/engine_dig_ITT.txt", 2},
    {inst_eng_dig_EGT, "cockpit/engine/engine round dig/engine_dig_EGT.txt", 2},
    {inst_eng_dig_CHT, "cockpit/engine/engine round dig/engine_dig_CHT.txt", 2},
    {inst_eng_dig_pwr, "cockpit/engine/engine round dig/engine_dig_pwr.txt", 2},
    {inst_ECAM_rnd_PRP, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_RPM_prop.txt", 2},
    {inst_ECAM_rnd_ENG, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_RPM_engine.txt", 2},
    {inst_ECAM_rnd_N1, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_N1.txt", 2},
    {inst_ECAM_rnd_N2, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_N2.txt", 2},
    {inst_ECAM_rnd_MP, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_mp.txt", 2},
    {inst_ECAM_rnd_EPR, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_EPR.txt", 2},
    {inst_ECAM_rnd_TRQ, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_TRQ.txt", 2},
    {inst_ECAM_rnd_MAS, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_TRQ_mast.txt", 2},
    {inst_ECAM_rnd_FF, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_FF.txt", 2},
    {inst_ECAM_rnd_ITT, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_ITT.txt", 2},
    {inst_ECAM_rnd_EGT, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_EGT.txt", 2},
    {inst_ECAM_rnd_CHT, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_CHT.txt", 2},
    {inst_ECAM_rnd_pwr, "cockpit/ECAM/mode ENG/engine round/ECAM_rnd_pwr.txt", 2},
    {inst_ECAM_pie_PRP, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_RPM_prop.txt", 2},
    {inst_ECAM_pie_ENG, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_RPM_engine.txt", 2},
    {inst_ECAM_pie_N1, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_N1.txt", 2},
    {inst_ECAM_pie_N2, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_N2.txt", 2},
    {inst_ECAM_pie_MP, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_mp.txt", 2},
    {inst_ECAM_pie_EPR, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_EPR.txt", 2},
    {inst_ECAM_pie_TRQ, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_TRQ.txt", 2},
    {inst_ECAM_pie_MAS, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_TRQ_mast.txt", 2},
    {inst_ECAM_pie_FF, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_FF.txt", 2},
    {inst_ECAM_pie_ITT, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_ITT.txt", 2},
    {inst_ECAM_pie_EGT, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_EGT.txt", 2},
    {inst_ECAM_pie_CHT, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_CHT.txt", 2},
    {inst_ECAM_pie_pwr, "cockpit/ECAM/mode ENG/engine pie/ECAM_pie_pwr.txt", 2},
    {inst_eng_rnd_helo, "cockpit/engine/round_helo.txt", 2},
    {inst_eng_rnd_gyro, "cockpit/engine/round_gyro.txt", 2},
    {inst_eng_rnd_fuelP, "cockpit/engine/engine round/engine_fuelP.txt", 2},
    {inst_eng_rnd_oilT, "cockpit/engine/engine round/engine_oilT.txt", 2},
    {inst_eng_rnd_oilP, "cockpit/engine/engine round/engine_oilP.txt", 2},
    {inst_eng_rnd_oilT_oilP, "cockpit/engine/engine round/engine_oilT_oilP.txt", 2},
    {inst_eng_rnd_CHT_EGT, "cockpit/engine/engine round/engine_CHT_EGT.txt", 2},
    {inst_eng_rnd_vac, "cockpit/engine/engine round/engine_VAC.txt", 2},
    {inst_eng_rnd_gen_amp, "cockpit/engine/engine round/engine_gen_amps.txt", 2},
    {inst_eng_rnd_bat_amp, "cockpit/engine/engine round/engine_batt_amps.txt", 2},
    {inst_eng_rnd_bat_volt, "cockpit/engine/engine round/engine_batt_volt.txt", 2},
    {inst_eng_rnd_xmsnT, "cockpit/engine/engine round/engine_xmsnT.txt", 2},
    {inst_eng_rnd_xmsnP, "cockpit/engine/engine round/engine_xmsnP.txt", 2},
    {inst_eng_all_PRP, "cockpit/engine/engine round multi/multi_RPM_prop.txt", 2},
    {inst_eng_all_ENG, "cockpit/engine/engine round multi/multi_RPM_engine.txt", 2},
    {inst_eng_all_N1, "cockpit/engine/engine round multi/multi_N1.txt", 2},
    {inst_eng_all_N2, "cockpit/engine/engine round multi/multi_N2.txt", 2},
    {inst_eng_all_MP, "cockpit/engine/engine round multi/multi_mp.txt", 2},
    {inst_eng_all_EPR, "cockpit/engine/engine round multi/multi_EPR.txt", 2},
    {inst_eng_all_TRQ, "cockpit/engine/engine round multi/multi_TRQ.txt", 2},
    {inst_eng_all_MAS, "cockpit/engine/engine round multi/multi_TRQ_mast.txt", 2},
    {inst_eng_all_FF, "cockpit/engine/engine round multi/multi_FF.txt", 2},
    {inst_eng_all_ITT, "cockpit/engine/engine round multi/multi_ITT.txt", 2},
    {inst_eng_all_EGT, "cockpit/engine/engine round multi/multi_EGT.txt", 2},
    {inst_eng_all_CHT, "cockpit/engine/engine round multi/multi_CHT.txt", 2},
    {inst_eng_all_fuelP, "cockpit/engine/engine round multi/multi_FUELP.txt", 2},
    {inst_eng_all_oilP, "cockpit/engine/engine round multi/multi_OILP.txt", 2},
    {inst_eng_all_oilT, "cockpit/engine/engine round multi/multi_OILT.txt", 2},
    {inst_eng_all_pwr, "cockpit/engine/engine round multi/multi_pwr.txt", 2},
    {inst_sqr_EGT, "cockpit/engine/engine supplement/sqr_EGT.txt", 1},
    {inst_sqr_CHT, "cockpit/engine/engine supplement/sqr_CHT.txt", 1},
    {inst_sqr_oilQ, "cockpit/engine/engine supplement/sqr_oil_quan.txt", 1},
    {inst_sqr_oilP, "cockpit/engine/engine supplement/sqr_oil_press.txt", 1},
    {inst_sqr_hydQ, "cockpit/engine/engine supplement/sqr_hyd_quan.txt", 1},
    {inst_sqr_hydP, "cockpit/engine/engine supplement/sqr_hyd_press.txt", 1},
    {inst_sqr_oilT, "cockpit/engine/engine supplement/sqr_oil_temp.txt", 1},
    {inst_sqr_prop_amp, "cockpit/engine/engine supplement/sqr_prop_amps.txt", 1},
    {inst_sqr_bat_amp, "cockpit/engine/engine supplement/sqr_batt_amps.txt", 1},
    {inst_sqr_bat_volt, "cockpit/engine/engine supplement/sqr_batt_volt.txt", 1},
    {inst_sqr_gen_amp, "cockpit/engine/engine supplement/sqr_gen_amps.txt", 1},
    {inst_sqr_gen_amp_apu, "cockpit/engine/engine supplement/sqr_gen_amps_apu.txt", 1},
    {inst_xmsn_oilP, "cockpit/engine/engine supplement/xmsn_oil_press.txt", 1},
    {inst_xmsn_oilT, "cockpit/engine/engine supplement/xmsn_oil_temp.txt", 1},
    {inst_elv_trim_ind, "cockpit/trim/elv_trim_ind.txt", 1},
    {inst_rud_trim_ind, "cockpit/trim/rud_trim_ind.txt", 1},
    {inst_ail_trim_ind, "cockpit/trim/ail_trim_ind.txt", 1},
    {inst_rot_trim_ind, "cockpit/trim/rot_trim_ind.txt", 1},
    {inst_EFIS_camera, "cockpit/EFIS/camera.txt", 1},
    {inst_EFIS_HITS, "cockpit/EFIS/EFIS elements primary/HITS.txt", 1},
    {inst_EFIS_tvguide, "cockpit/weapons/TV_guide.txt", 1},
    {inst_console_wpn, "cockpit/weapons/console.txt", 2},
}};
