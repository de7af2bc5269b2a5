/*
 * Lists the built-in commands as constant data: a row's position is its command index, and each
 * row carries an internal name, a path, a description and numeric settings. The registry's
 * constructor copies the rows in order, and aliases refer to them by number, so moving a row would
 * silently redirect old names. Constant initialisation matters because that constructor runs
 * during static initialisation and may run before this file's turn. Related commands are not
 * always neighbours: actv_adf2_hundreds_down is 666 but its up partner is 675, so find an index by
 * path and never by counting from another row.
 */
#include "cmnd/default_commands.h"

#include <iterator>

// Index order is the command index: never reorder or insert, only append
// at the end of a release that adds commands.
constinit const default_command_rec default_commands[] = {
    {"cmnd_nothing", "sim/none/none", "Do nothing at all!", 3, 0, 0},  // 0
    {"cmnd_scrshot", "sim/operation/screenshot", "Operation: screenshot.", 2, 32, 1},  // 1
    {"cmnd_qtim", "sim/operation/quicktime_record_toggle", "Operation: quicktime record toggle.", 2, 32, 4},  // 2
    {"cmnd_quit", "sim/operation/quit", "Quit the simulation.", 2, 0, 0},  // 3
    {"cmnd_fadec_toggle", "sim/fadec/fadec_toggle", "FADEC: fadec toggle.", 3, 0, 0},  // 4
    {"cmnd_governor_toggle", "sim/engines/governor_toggle", "Engines: governor toggle.", 3, 0, 0},  // 5
    {"cmnd_clutch_toggle", "sim/engines/clutch_toggle", "Engines: clutch toggle.", 2, 0, 0},  // 6
    {"cmnd_engage_starters", "sim/engines/engage_starters", "Engines: engage starters.", 3, 0, 0},  // 7
    {"cmnd_throttle_down", "sim/engines/throttle_down", "Engines: throttle down.", 3, 112, 0},  // 8
    {"cmnd_throttle_up", "sim/engines/throttle_up", "Engines: throttle up.", 3, 113, 0},  // 9
    {"cmnd_prop_down", "sim/engines/prop_down", "Prop coarse a bit", 3, 114, 0},  // 10
    {"cmnd_prop_up", "sim/engines/prop_up", "Engines: prop up.", 3, 115, 0},  // 11
    {"cmnd_mixture_down", "sim/engines/mixture_down", "Engines: mixture down.", 3, 116, 0},  // 12
    {"cmnd_mixture_up", "sim/engines/mixture_up", "Engines: mixture up.", 3, 117, 0},  // 13
    {"cmnd_mixture_min", "sim/engines/mixture_min", "Engines: mixture min.", 3, 118, 0},  // 14
    {"cmnd_mixture_max", "sim/engines/mixture_max", "Engines: mixture max.", 3, 119, 0},  // 15
    {"cmnd_carb_heat_off", "sim/engines/carb_heat_off", "Engines: carb heat off.", 3, 120, 0},  // 16
    {"cmnd_carb_heat_on", "sim/engines/carb_heat_on", "Engines: carb heat on.", 3, 121, 0},  // 17
    {"cmnd_carb_heat_toggle", "sim/engines/carb_heat_toggle", "Engines: carb heat toggle.", 3, 122, 0},  // 18
    {"cmnd_idle_hi_lo_toggle", "sim/engines/idle_hi_lo_toggle", "Engines: idle hi lo toggle.", 2, 123, 0},  // 19
    {"cmnd_TOGA_power", "sim/engines/TOGA_power", "Engines: TOGA power.", 3, 124, 0},  // 20
    {"cmnd_beta_toggle", "sim/engines/beta_toggle", "Engines: beta toggle.", 3, 184, 0},  // 21
    {"cmnd_thrust_reverse_toggle", "sim/engines/thrust_reverse_toggle", "Engines: thrust reverse toggle.", 3, 184, 1},  // 22
    {"cmnd_thrust_reverse_hold", "sim/engines/thrust_reverse_hold", "Engines: thrust reverse hold.", 3, 0, 0},  // 23
    {"cmnd_magnetos_off", "sim/magnetos/magnetos_off", "Magnetos: magnetos off.", 3, 0, 0},  // 24
    {"cmnd_magnetos_both", "sim/magnetos/magnetos_both", "Magnetos: magnetos both.", 3, 0, 0},  // 25
    {"cmnd_shut_down", "sim/starters/shut_down", "Starters: shut down.", 2, 0, 0},  // 26
    {"cmnd_magnetos_off_1", "sim/magnetos/magnetos_off_1", "Magnetos: magnetos off 1.", 2, 0, 0},  // 27
    {"cmnd_magnetos_off_2", "sim/magnetos/magnetos_off_2", "Magnetos: magnetos off 2.", 2, 0, 0},  // 28
    {"cmnd_magnetos_off_3", "sim/magnetos/magnetos_off_3", "Magnetos: magnetos off 3.", 2, 0, 0},  // 29
    {"cmnd_magnetos_off_4", "sim/magnetos/magnetos_off_4", "Magnetos: magnetos off 4.", 2, 0, 0},  // 30
    {"cmnd_magnetos_off_5", "sim/magnetos/magnetos_off_5", "Magnetos: magnetos off 5.", 2, 0, 0},  // 31
    {"cmnd_magnetos_off_6", "sim/magnetos/magnetos_off_6", "Magnetos: magnetos off 6.", 2, 0, 0},  // 32
    {"cmnd_magnetos_off_7", "sim/magnetos/magnetos_off_7", "Magnetos: magnetos off 7.", 2, 0, 0},  // 33
    {"cmnd_magnetos_off_8", "sim/magnetos/magnetos_off_8", "Magnetos: magnetos off 8.", 2, 0, 0},  // 34
    {"cmnd_magnetos_down_1", "sim/magnetos/magnetos_down_1", "Magnetos: magnetos down 1.", 2, 0, 0},  // 35
    {"cmnd_magnetos_down_2", "sim/magnetos/magnetos_down_2", "Magnetos: magnetos down 2.", 2, 0, 0},  // 36
    {"cmnd_magnetos_down_3", "sim/magnetos/magnetos_down_3", "Magnetos: magnetos down 3.", 2, 0, 0},  // 37
    {"cmnd_magnetos_down_4", "sim/magnetos/magnetos_down_4", "Magnetos: magnetos down 4.", 2, 0, 0},  // 38
    {"cmnd_magnetos_down_5", "sim/magnetos/magnetos_down_5", "Magnetos: magnetos down 5.", 2, 0, 0},  // 39
    {"cmnd_magnetos_down_6", "sim/magnetos/magnetos_down_6", "Magnetos: magnetos down 6.", 2, 0, 0},  // 40
    {"cmnd_magnetos_down_7", "sim/magnetos/magnetos_down_7", "Magnetos: magnetos down 7.", 2, 0, 0},  // 41
    {"cmnd_magnetos_down_8", "sim/magnetos/magnetos_down_8", "Magnetos: magnetos down 8.", 2, 0, 0},  // 42
    {"cmnd_magnetos_up_1", "sim/magnetos/magnetos_up_1", "Magnetos: magnetos up 1.", 2, 0, 0},  // 43
    {"cmnd_magnetos_up_2", "sim/magnetos/magnetos_up_2", "Magnetos: magnetos up 2.", 2, 0, 0},  // 44
    {"cmnd_magnetos_up_3", "sim/magnetos/magnetos_up_3", "Magnetos: magnetos up 3.", 2, 0, 0},  // 45
    {"cmnd_magnetos_up_4", "sim/magnetos/magnetos_up_4", "Magnetos: magnetos up 4.", 2, 0, 0},  // 46
    {"cmnd_magnetos_up_5", "sim/magnetos/magnetos_up_5", "Magnetos: magnetos up 5.", 2, 0, 0},  // 47
    {"cmnd_magnetos_up_6", "sim/magnetos/magnetos_up_6", "Magnetos: magnetos up 6.", 2, 0, 0},  // 48
    {"cmnd_magnetos_up_7", "sim/magnetos/magnetos_up_7", "Magnetos: magnetos up 7.", 2, 0, 0},  // 49
    {"cmnd_magnetos_up_8", "sim/magnetos/magnetos_up_8", "Magnetos: magnetos up 8.", 2, 0, 0},  // 50
    {"cmnd_magnetos_left_1", "sim/magnetos/magnetos_left_1", "Magnetos: magnetos left 1.", 2, 0, 0},  // 51
    {"cmnd_magnetos_left_2", "sim/magnetos/magnetos_left_2", "Magnetos: magnetos left 2.", 2, 0, 0},  // 52
    {"cmnd_magnetos_left_3", "sim/magnetos/magnetos_left_3", "Magnetos: magnetos left 3.", 2, 0, 0},  // 53
    {"cmnd_magnetos_left_4", "sim/magnetos/magnetos_left_4", "Magnetos: magnetos left 4.", 2, 0, 0},  // 54
    {"cmnd_magnetos_left_5", "sim/magnetos/magnetos_left_5", "Magnetos: magnetos left 5.", 2, 0, 0},  // 55
    {"cmnd_magnetos_left_6", "sim/magnetos/magnetos_left_6", "Magnetos: magnetos left 6.", 2, 0, 0},  // 56
    {"cmnd_magnetos_left_7", "sim/magnetos/magnetos_left_7", "Magnetos: magnetos left 7.", 2, 0, 0},  // 57
    {"cmnd_magnetos_left_8", "sim/magnetos/magnetos_left_8", "Magnetos: magnetos left 8.", 2, 0, 0},  // 58
    {"cmnd_magnetos_right_1", "sim/magnetos/magnetos_right_1", "Magnetos: magnetos right 1.", 2, 0, 0},  // 59
    {"cmnd_magnetos_right_2", "sim/magnetos/magnetos_right_2", "Magnetos: magnetos right 2.", 2, 0, 0},  // 60
    {"cmnd_magnetos_right_3", "sim/magnetos/magnetos_right_3", "Magnetos: magnetos right 3.", 2, 0, 0},  // 61
    {"cmnd_magnetos_right_4", "sim/magnetos/magnetos_right_4", "Magnetos: magnetos right 4.", 2, 0, 0},  // 62
    {"cmnd_magnetos_right_5", "sim/magnetos/magnetos_right_5", "Magnetos: magnetos right 5.", 2, 0, 0},  // 63
    {"cmnd_magnetos_right_6", "sim/magnetos/magnetos_right_6", "Magnetos: magnetos right 6.", 2, 0, 0},  // 64
    {"cmnd_magnetos_right_7", "sim/magnetos/magnetos_right_7", "Magnetos: magnetos right 7.", 2, 0, 0},  // 65
    {"cmnd_magnetos_right_8", "sim/magnetos/magnetos_right_8", "Magnetos: magnetos right 8.", 2, 0, 0},  // 66
    {"cmnd_magnetos_both_1", "sim/magnetos/magnetos_both_1", "Magnetos: magnetos both 1.", 2, 0, 0},  // 67
    {"cmnd_magnetos_both_2", "sim/magnetos/magnetos_both_2", "Magnetos: magnetos both 2.", 2, 0, 0},  // 68
    {"cmnd_magnetos_both_3", "sim/magnetos/magnetos_both_3", "Magnetos: magnetos both 3.", 2, 0, 0},  // 69
    {"cmnd_magnetos_both_4", "sim/magnetos/magnetos_both_4", "Magnetos: magnetos both 4.", 2, 0, 0},  // 70
    {"cmnd_magnetos_both_5", "sim/magnetos/magnetos_both_5", "Magnetos: magnetos both 5.", 2, 0, 0},  // 71
    {"cmnd_magnetos_both_6", "sim/magnetos/magnetos_both_6", "Magnetos: magnetos both 6.", 2, 0, 0},  // 72
    {"cmnd_magnetos_both_7", "sim/magnetos/magnetos_both_7", "Magnetos: magnetos both 7.", 2, 0, 0},  // 73
    {"cmnd_magnetos_both_8", "sim/magnetos/magnetos_both_8", "Magnetos: magnetos both 8.", 2, 0, 0},  // 74
    {"cmnd_engage_starter_1", "sim/starters/engage_starter_1", "Starters: engage starter 1.", 3, 49, 4},  // 75
    {"cmnd_engage_starter_2", "sim/starters/engage_starter_2", "Starters: engage starter 2.", 3, 50, 4},  // 76
    {"cmnd_engage_starter_3", "sim/starters/engage_starter_3", "Starters: engage starter 3.", 2, 51, 4},  // 77
    {"cmnd_engage_starter_4", "sim/starters/engage_starter_4", "Starters: engage starter 4.", 2, 52, 4},  // 78
    {"cmnd_engage_starter_5", "sim/starters/engage_starter_5", "Starters: engage starter 5.", 2, 53, 4},  // 79
    {"cmnd_engage_starter_6", "sim/starters/engage_starter_6", "Starters: engage starter 6.", 2, 54, 4},  // 80
    {"cmnd_engage_starter_7", "sim/starters/engage_starter_7", "Starters: engage starter 7.", 2, 55, 4},  // 81
    {"cmnd_engage_starter_8", "sim/starters/engage_starter_8", "Starters: engage starter 8.", 2, 56, 4},  // 82
    {"cmnd_shut_down_1", "sim/starters/shut_down_1", "Starters: shut down 1.", 2, 0, 0},  // 83
    {"cmnd_shut_down_2", "sim/starters/shut_down_2", "Starters: shut down 2.", 2, 0, 0},  // 84
    {"cmnd_shut_down_3", "sim/starters/shut_down_3", "Starters: shut down 3.", 2, 0, 0},  // 85
    {"cmnd_shut_down_4", "sim/starters/shut_down_4", "Starters: shut down 4.", 2, 0, 0},  // 86
    {"cmnd_shut_down_5", "sim/starters/shut_down_5", "Starters: shut down 5.", 2, 0, 0},  // 87
    {"cmnd_shut_down_6", "sim/starters/shut_down_6", "Starters: shut down 6.", 2, 0, 0},  // 88
    {"cmnd_shut_down_7", "sim/starters/shut_down_7", "Starters: shut down 7.", 2, 0, 0},  // 89
    {"cmnd_shut_down_8", "sim/starters/shut_down_8", "Starters: shut down 8.", 2, 0, 0},  // 90
    {"cmnd_igniter_arm_on_1", "sim/igniters/igniter_arm_on_1", "Igniters: igniter arm on 1.", 2, 0, 0},  // 91
    {"cmnd_igniter_arm_on_2", "sim/igniters/igniter_arm_on_2", "Igniters: igniter arm on 2.", 2, 0, 0},  // 92
    {"cmnd_igniter_arm_on_3", "sim/igniters/igniter_arm_on_3", "Igniters: igniter arm on 3.", 2, 0, 0},  // 93
    {"cmnd_igniter_arm_on_4", "sim/igniters/igniter_arm_on_4", "Igniters: igniter arm on 4.", 2, 0, 0},  // 94
    {"cmnd_igniter_arm_on_5", "sim/igniters/igniter_arm_on_5", "Igniters: igniter arm on 5.", 2, 0, 0},  // 95
    {"cmnd_igniter_arm_on_6", "sim/igniters/igniter_arm_on_6", "Igniters: igniter arm on 6.", 2, 0, 0},  // 96
    {"cmnd_igniter_arm_on_7", "sim/igniters/igniter_arm_on_7", "Igniters: igniter arm on 7.", 2, 0, 0},  // 97
    {"cmnd_igniter_arm_on_8", "sim/igniters/igniter_arm_on_8", "Igniters: igniter arm on 8.", 2, 0, 0},  // 98
    {"cmnd_igniter_arm_off_1", "sim/igniters/igniter_arm_off_1", "Igniters: igniter arm off 1.", 2, 0, 0},  // 99
    {"cmnd_igniter_arm_off_2", "sim/igniters/igniter_arm_off_2", "Igniters: igniter arm off 2.", 2, 0, 0},  // 100
    {"cmnd_igniter_arm_off_3", "sim/igniters/igniter_arm_off_3", "Igniters: igniter arm off 3.", 2, 0, 0},  // 101
    {"cmnd_igniter_arm_off_4", "sim/igniters/igniter_arm_off_4", "Igniters: igniter arm off 4.", 2, 0, 0},  // 102
    {"cmnd_igniter_arm_off_5", "sim/igniters/igniter_arm_off_5", "Igniters: igniter arm off 5.", 2, 0, 0},  // 103
    {"cmnd_igniter_arm_off_6", "sim/igniters/igniter_arm_off_6", "Igniters: igniter arm off 6.", 2, 0, 0},  // 104
    {"cmnd_igniter_arm_off_7", "sim/igniters/igniter_arm_off_7", "Igniters: igniter arm off 7.", 2, 0, 0},  // 105
    {"cmnd_igniter_arm_off_8", "sim/igniters/igniter_arm_off_8", "Igniters: igniter arm off 8.", 2, 0, 0},  // 106
    {"cmnd_igniter_contin_on_1", "sim/igniters/igniter_contin_on_1", "Igniters: igniter continuous on 1.", 2, 0, 0},  // 107
    {"cmnd_igniter_contin_on_2", "sim/igniters/igniter_contin_on_2", "Igniters: igniter continuous on 2.", 2, 0, 0},  // 108
    {"cmnd_igniter_contin_on_3", "sim/igniters/igniter_contin_on_3", "Igniters: igniter continuous on 3.", 2, 0, 0},  // 109
    {"cmnd_igniter_contin_on_4", "sim/igniters/igniter_contin_on_4", "Igniters: igniter continuous on 4.", 2, 0, 0},  // 110
    {"cmnd_igniter_contin_on_5", "sim/igniters/igniter_contin_on_5", "Igniters: igniter continuous on 5.", 2, 0, 0},  // 111
    {"cmnd_igniter_contin_on_6", "sim/igniters/igniter_contin_on_6", "Igniters: igniter continuous on 6.", 2, 0, 0},  // 112
    {"cmnd_igniter_contin_on_7", "sim/igniters/igniter_contin_on_7", "Igniters: igniter continuous on 7.", 2, 0, 0},  // 113
    {"cmnd_igniter_contin_on_8", "sim/igniters/igniter_contin_on_8", "Igniters: igniter continuous on 8.", 2, 0, 0},  // 114
    {"cmnd_igniter_contin_off_1", "sim/igniters/igniter_contin_off_1", "Igniters: igniter continuous off 1.", 2, 0, 0},  // 115
    {"cmnd_igniter_contin_off_2", "sim/igniters/igniter_contin_off_2", "Igniters: igniter continuous off 2.", 2, 0, 0},  // 116
    {"cmnd_igniter_contin_off_3", "sim/igniters/igniter_contin_off_3", "Igniters: igniter continuous off 3.", 2, 0, 0},  // 117
    {"cmnd_igniter_contin_off_4", "sim/igniters/igniter_contin_off_4", "Igniters: igniter continuous off 4.", 2, 0, 0},  // 118
    {"cmnd_igniter_contin_off_5", "sim/igniters/igniter_contin_off_5", "Igniters: igniter continuous off 5.", 2, 0, 0},  // 119
    {"cmnd_igniter_contin_off_6", "sim/igniters/igniter_contin_off_6", "Igniters: igniter continuous off 6.", 2, 0, 0},  // 120
    {"cmnd_igniter_contin_off_7", "sim/igniters/igniter_contin_off_7", "Igniters: igniter continuous off 7.", 2, 0, 0},  // 121
    {"cmnd_igniter_contin_off_8", "sim/igniters/igniter_contin_off_8", "Igniters: igniter continuous off 8.", 2, 0, 0},  // 122
    {"cmnd_fadec_1_on", "sim/fadec/fadec_1_on", "FADEC: fadec 1 on.", 2, 0, 0},  // 123
    {"cmnd_fadec_2_on", "sim/fadec/fadec_2_on", "FADEC: fadec 2 on.", 2, 0, 0},  // 124
    {"cmnd_fadec_3_on", "sim/fadec/fadec_3_on", "FADEC: fadec 3 on.", 2, 0, 0},  // 125
    {"cmnd_fadec_4_on", "sim/fadec/fadec_4_on", "FADEC: fadec 4 on.", 2, 0, 0},  // 126
    {"cmnd_fadec_5_on", "sim/fadec/fadec_5_on", "FADEC: fadec 5 on.", 2, 0, 0},  // 127
    {"cmnd_fadec_6_on", "sim/fadec/fadec_6_on", "FADEC: fadec 6 on.", 2, 0, 0},  // 128
    {"cmnd_fadec_7_on", "sim/fadec/fadec_7_on", "FADEC: fadec 7 on.", 2, 0, 0},  // 129
    {"cmnd_fadec_8_on", "sim/fadec/fadec_8_on", "FADEC: fadec 8 on.", 2, 0, 0},  // 130
    {"cmnd_fadec_1_off", "sim/fadec/fadec_1_off", "FADEC: fadec 1 off.", 2, 0, 0},  // 131
    {"cmnd_fadec_2_off", "sim/fadec/fadec_2_off", "FADEC: fadec 2 off.", 2, 0, 0},  // 132
    {"cmnd_fadec_3_off", "sim/fadec/fadec_3_off", "FADEC: fadec 3 off.", 2, 0, 0},  // 133
    {"cmnd_fadec_4_off", "sim/fadec/fadec_4_off", "FADEC: fadec 4 off.", 2, 0, 0},  // 134
    {"cmnd_fadec_5_off", "sim/fadec/fadec_5_off", "FADEC: fadec 5 off.", 2, 0, 0},  // 135
    {"cmnd_fadec_6_off", "sim/fadec/fadec_6_off", "FADEC: fadec 6 off.", 2, 0, 0},  // 136
    {"cmnd_fadec_7_off", "sim/fadec/fadec_7_off", "FADEC: fadec 7 off.", 2, 0, 0},  // 137
    {"cmnd_fadec_8_off", "sim/fadec/fadec_8_off", "FADEC: fadec 8 off.", 2, 0, 0},  // 138
    {"cmnd_fire_ext_1_on", "sim/engines/fire_ext_1_on", "Engines: fire ext 1 on.", 2, 0, 0},  // 139
    {"cmnd_fire_ext_2_on", "sim/engines/fire_ext_2_on", "Engines: fire ext 2 on.", 2, 0, 0},  // 140
    {"cmnd_fire_ext_3_on", "sim/engines/fire_ext_3_on", "Engines: fire ext 3 on.", 2, 0, 0},  // 141
    {"cmnd_fire_ext_4_on", "sim/engines/fire_ext_4_on", "Engines: fire ext 4 on.", 2, 0, 0},  // 142
    {"cmnd_fire_ext_5_on", "sim/engines/fire_ext_5_on", "Engines: fire ext 5 on.", 2, 0, 0},  // 143
    {"cmnd_fire_ext_6_on", "sim/engines/fire_ext_6_on", "Engines: fire ext 6 on.", 2, 0, 0},  // 144
    {"cmnd_fire_ext_7_on", "sim/engines/fire_ext_7_on", "Engines: fire ext 7 on.", 2, 0, 0},  // 145
    {"cmnd_fire_ext_8_on", "sim/engines/fire_ext_8_on", "Engines: fire ext 8 on.", 2, 0, 0},  // 146
    {"cmnd_fire_ext_1_off", "sim/engines/fire_ext_1_off", "Engines: fire ext 1 off.", 2, 0, 0},  // 147
    {"cmnd_fire_ext_2_off", "sim/engines/fire_ext_2_off", "Engines: fire ext 2 off.", 2, 0, 0},  // 148
    {"cmnd_fire_ext_3_off", "sim/engines/fire_ext_3_off", "Engines: fire ext 3 off.", 2, 0, 0},  // 149
    {"cmnd_fire_ext_4_off", "sim/engines/fire_ext_4_off", "Engines: fire ext 4 off.", 2, 0, 0},  // 150
    {"cmnd_fire_ext_5_off", "sim/engines/fire_ext_5_off", "Engines: fire ext 5 off.", 2, 0, 0},  // 151
    {"cmnd_fire_ext_6_off", "sim/engines/fire_ext_6_off", "Engines: fire ext 6 off.", 2, 0, 0},  // 152
    {"cmnd_fire_ext_7_off", "sim/engines/fire_ext_7_off", "Engines: fire ext 7 off.", 2, 0, 0},  // 153
    {"cmnd_fire_ext_8_off", "sim/engines/fire_ext_8_off", "Engines: fire ext 8 off.", 2, 0, 0},  // 154
    {"cmnd_generator_1_on", "sim/electrical/generator_1_on", "Electrical: generator 1 on.", 2, 0, 0},  // 155
    {"cmnd_generator_2_on", "sim/electrical/generator_2_on", "Electrical: generator 2 on.", 2, 0, 0},  // 156
    {"cmnd_generator_3_on", "sim/electrical/generator_3_on", "Electrical: generator 3 on.", 2, 0, 0},  // 157
    {"cmnd_generator_4_on", "sim/electrical/generator_4_on", "Electrical: generator 4 on.", 2, 0, 0},  // 158
    {"cmnd_generator_5_on", "sim/electrical/generator_5_on", "Electrical: generator 5 on.", 2, 0, 0},  // 159
    {"cmnd_generator_6_on", "sim/electrical/generator_6_on", "Electrical: generator 6 on.", 2, 0, 0},  // 160
    {"cmnd_generator_7_on", "sim/electrical/generator_7_on", "Electrical: generator 7 on.", 2, 0, 0},  // 161
    {"cmnd_generator_8_on", "sim/electrical/generator_8_on", "Electrical: generator 8 on.", 2, 0, 0},  // 162
    {"cmnd_generator_1_off", "sim/electrical/generator_1_off", "Electrical: generator 1 off.", 2, 0, 0},  // 163
    {"cmnd_generator_2_off", "sim/electrical/generator_2_off", "Electrical: generator 2 off.", 2, 0, 0},  // 164
    {"cmnd_generator_3_off", "sim/electrical/generator_3_off", "Electrical: generator 3 off.", 2, 0, 0},  // 165
    {"cmnd_generator_4_off", "sim/electrical/generator_4_off", "Electrical: generator 4 off.", 2, 0, 0},  // 166
    {"cmnd_generator_5_off", "sim/electrical/generator_5_off", "Electrical: generator 5 off.", 2, 0, 0},  // 167
    {"cmnd_generator_6_off", "sim/electrical/generator_6_off", "Electrical: generator 6 off.", 2, 0, 0},  // 168
    {"cmnd_generator_7_off", "sim/electrical/generator_7_off", "Electrical: generator 7 off.", 2, 0, 0},  // 169
    {"cmnd_generator_8_off", "sim/electrical/generator_8_off", "Electrical: generator 8 off.", 2, 0, 0},  // 170
    {"cmnd_generator_1_reset", "sim/electrical/generator_1_reset", "Electrical: generator 1 reset.", 2, 0, 0},  // 171
    {"cmnd_generator_2_reset", "sim/electrical/generator_2_reset", "Electrical: generator 2 reset.", 2, 0, 0},  // 172
    {"cmnd_generator_3_reset", "sim/electrical/generator_3_reset", "Electrical: generator 3 reset.", 2, 0, 0},  // 173
    {"cmnd_generator_4_reset", "sim/electrical/generator_4_reset", "Electrical: generator 4 reset.", 2, 0, 0},  // 174
    {"cmnd_generator_5_reset", "sim/electrical/generator_5_reset", "Electrical: generator 5 reset.", 2, 0, 0},  // 175
    {"cmnd_generator_6_reset", "sim/electrical/generator_6_reset", "Electrical: generator 6 reset.", 2, 0, 0},  // 176
    {"cmnd_generator_7_reset", "sim/electrical/generator_7_reset", "Electrical: generator 7 reset.", 2, 0, 0},  // 177
    {"cmnd_generator_8_reset", "sim/electrical/generator_8_reset", "Electrical: generator 8 reset.", 2, 0, 0},  // 178
    {"cmnd_alternate_air_on_1", "sim/altair/alternate_air_on_1", "Alternate air: alternate air on 1.", 2, 0, 0},  // 179
    {"cmnd_alternate_air_on_2", "sim/altair/alternate_air_on_2", "Alternate air: alternate air on 2.", 2, 0, 0},  // 180
    {"cmnd_alternate_air_on_3", "sim/altair/alternate_air_on_3", "Alternate air: alternate air on 3.", 2, 0, 0},  // 181
    {"cmnd_alternate_air_on_4", "sim/altair/alternate_air_on_4", "Alternate air: alternate air on 4.", 2, 0, 0},  // 182
    {"cmnd_alternate_air_on_5", "sim/altair/alternate_air_on_5", "Alternate air: alternate air on 5.", 2, 0, 0},  // 183
    {"cmnd_alternate_air_on_6", "sim/altair/alternate_air_on_6", "Alternate air: alternate air on 6.", 2, 0, 0},  // 184
    {"cmnd_alternate_air_on_7", "sim/altair/alternate_air_on_7", "Alternate air: alternate air on 7.", 2, 0, 0},  // 185
    {"cmnd_alternate_air_on_8", "sim/altair/alternate_air_on_8", "Alternate air: alternate air on 8.", 2, 0, 0},  // 186
    {"cmnd_alternate_air_off_1", "sim/altair/alternate_air_off_1", "Alternate air: alternate air off 1.", 2, 0, 0},  // 187
    {"cmnd_alternate_air_off_2", "sim/altair/alternate_air_off_2", "Alternate air: alternate air off 2.", 2, 0, 0},  // 188
    {"cmnd_alternate_air_off_3", "sim/altair/alternate_air_off_3", "Alternate air: alternate air off 3.", 2, 0, 0},  // 189
    {"cmnd_alternate_air_off_4", "sim/altair/alternate_air_off_4", "Alternate air: alternate air off 4.", 2, 0, 0},  // 190
    {"cmnd_alternate_air_off_5", "sim/altair/alternate_air_off_5", "Alternate air: alternate air off 5.", 2, 0, 0},  // 191
    {"cmnd_alternate_air_off_6", "sim/altair/alternate_air_off_6", "Alternate air: alternate air off 6.", 2, 0, 0},  // 192
    {"cmnd_alternate_air_off_7", "sim/altair/alternate_air_off_7", "Alternate air: alternate air off 7.", 2, 0, 0},  // 193
    {"cmnd_alternate_air_off_8", "sim/altair/alternate_air_off_8", "Alternate air: alternate air off 8.", 2, 0, 0},  // 194
    {"cmnd_alternate_air_backup_on_1", "sim/altair/alternate_air_backup_on_1", "Alternate air: alternate air backup on 1.", 2, 0, 0},  // 195
    {"cmnd_alternate_air_backup_on_2", "sim/altair/alternate_air_backup_on_2", "Alternate air: alternate air backup on 2.", 2, 0, 0},  // 196
    {"cmnd_alternate_air_backup_on_3", "sim/altair/alternate_air_backup_on_3", "Alternate air: alternate air backup on 3.", 2, 0, 0},  // 197
    {"cmnd_alternate_air_backup_on_4", "sim/altair/alternate_air_backup_on_4", "Alternate air: alternate air backup on 4.", 2, 0, 0},  // 198
    {"cmnd_alternate_air_backup_on_5", "sim/altair/alternate_air_backup_on_5", "Alternate air: alternate air backup on 5.", 2, 0, 0},  // 199
    {"cmnd_alternate_air_backup_on_6", "sim/altair/alternate_air_backup_on_6", "Alternate air: alternate air backup on 6.", 2, 0, 0},  // 200
    {"cmnd_alternate_air_backup_on_7", "sim/altair/alternate_air_backup_on_7", "Alternate air: alternate air backup on 7.", 2, 0, 0},  // 201
    {"cmnd_alternate_air_backup_on_8", "sim/altair/alternate_air_backup_on_8", "Alternate air: alternate air backup on 8.", 2, 0, 0},  // 202
    {"cmnd_alternate_air_backup_off_1", "sim/altair/alternate_air_backup_off_1", "Alternate air: alternate air backup off 1.", 2, 0, 0},  // 203
    {"cmnd_alternate_air_backup_off_2", "sim/altair/alternate_air_backup_off_2", "Alternate air: alternate air backup off 2.", 2, 0, 0},  // 204
    {"cmnd_alternate_air_backup_off_3", "sim/altair/alternate_air_backup_off_3", "Alternate air: alternate air backup off 3.", 2, 0, 0},  // 205
    {"cmnd_alternate_air_backup_off_4", "sim/altair/alternate_air_backup_off_4", "Alternate air: alternate air backup off 4.", 2, 0, 0},  // 206
    {"cmnd_alternate_air_backup_off_5", "sim/altair/alternate_air_backup_off_5", "Alternate air: alternate air backup off 5.", 2, 0, 0},  // 207
    {"cmnd_alternate_air_backup_off_6", "sim/altair/alternate_air_backup_off_6", "Alternate air: alternate air backup off 6.", 2, 0, 0},  // 208
    {"cmnd_alternate_air_backup_off_7", "sim/altair/alternate_air_backup_off_7", "Alternate air: alternate air backup off 7.", 2, 0, 0},  // 209
    {"cmnd_alternate_air_backup_off_8", "sim/altair/alternate_air_backup_off_8", "Alternate air: alternate air backup off 8.", 2, 0, 0},  // 210
    {"cmnd_throttle_down_1", "sim/engines/throttle_down_1", "Engines: throttle down 1.", 2, 0, 0},  // 211
    {"cmnd_throttle_down_2", "sim/engines/throttle_down_2", "Engines: throttle down 2.", 2, 0, 0},  // 212
    {"cmnd_throttle_down_3", "sim/engines/throttle_down_3", "Engines: throttle down 3.", 2, 0, 0},  // 213
    {"cmnd_throttle_down_4", "sim/engines/throttle_down_4", "Engines: throttle down 4.", 2, 0, 0},  // 214
    {"cmnd_throttle_down_5", "sim/engines/throttle_down_5", "Engines: throttle down 5.", 2, 0, 0},  // 215
    {"cmnd_throttle_down_6", "sim/engines/throttle_down_6", "Engines: throttle down 6.", 2, 0, 0},  // 216
    {"cmnd_throttle_down_7", "sim/engines/throttle_down_7", "Engines: throttle down 7.", 2, 0, 0},  // 217
    {"cmnd_throttle_down_8", "sim/engines/throttle_down_8", "Engines: throttle down 8.", 2, 0, 0},  // 218
    {"cmnd_throttle_up_1", "sim/engines/throttle_up_1", "Engines: throttle up 1.", 2, 0, 0},  // 219
    {"cmnd_throttle_up_2", "sim/engines/throttle_up_2", "Engines: throttle up 2.", 2, 0, 0},  // 220
    {"cmnd_throttle_up_3", "sim/engines/throttle_up_3", "Engines: throttle up 3.", 2, 0, 0},  // 221
    {"cmnd_throttle_up_4", "sim/engines/throttle_up_4", "Engines: throttle up 4.", 2, 0, 0},  // 222
    {"cmnd_throttle_up_5", "sim/engines/throttle_up_5", "Engines: throttle up 5.", 2, 0, 0},  // 223
    {"cmnd_throttle_up_6", "sim/engines/throttle_up_6", "Engines: throttle up 6.", 2, 0, 0},  // 224
    {"cmnd_throttle_up_7", "sim/engines/throttle_up_7", "Engines: throttle up 7.", 2, 0, 0},  // 225
    {"cmnd_throttle_up_8", "sim/engines/throttle_up_8", "Engines: throttle up 8.", 2, 0, 0},  // 226
    {"cmnd_prop_down_1", "sim/engines/prop_down_1", "Engines: prop down 1.", 2, 0, 0},  // 227
    {"cmnd_prop_down_2", "sim/engines/prop_down_2", "Engines: prop down 2.", 2, 0, 0},  // 228
    {"cmnd_prop_down_3", "sim/engines/prop_down_3", "Engines: prop down 3.", 2, 0, 0},  // 229
    {"cmnd_prop_down_4", "sim/engines/prop_down_4", "Engines: prop down 4.", 2, 0, 0},  // 230
    {"cmnd_prop_down_5", "sim/engines/prop_down_5", "Engines: prop down 5.", 2, 0, 0},  // 231
    {"cmnd_prop_down_6", "sim/engines/prop_down_6", "Engines: prop down 6.", 2, 0, 0},  // 232
    {"cmnd_prop_down_7", "sim/engines/prop_down_7", "Engines: prop down 7.", 2, 0, 0},  // 233
    {"cmnd_prop_down_8", "sim/engines/prop_down_8", "Engines: prop down 8.", 2, 0, 0},  // 234
    {"cmnd_prop_up_1", "sim/engines/prop_up_1", "Engines: prop up 1.", 2, 0, 0},  // 235
    {"cmnd_prop_up_2", "sim/engines/prop_up_2", "Engines: prop up 2.", 2, 0, 0},  // 236
    {"cmnd_prop_up_3", "sim/engines/prop_up_3", "Engines: prop up 3.", 2, 0, 0},  // 237
    {"cmnd_prop_up_4", "sim/engines/prop_up_4", "Engines: prop up 4.", 2, 0, 0},  // 238
    {"cmnd_prop_up_5", "sim/engines/prop_up_5", "Engines: prop up 5.", 2, 0, 0},  // 239
    {"cmnd_prop_up_6", "sim/engines/prop_up_6", "Engines: prop up 6.", 2, 0, 0},  // 240
    {"cmnd_prop_up_7", "sim/engines/prop_up_7", "Engines: prop up 7.", 2, 0, 0},  // 241
    {"cmnd_prop_up_8", "sim/engines/prop_up_8", "Engines: prop up 8.", 2, 0, 0},  // 242
    {"cmnd_mixture_down_1", "sim/engines/mixture_down_1", "Engines: mixture down 1.", 2, 0, 0},  // 243
    {"cmnd_mixture_down_2", "sim/engines/mixture_down_2", "Engines: mixture down 2.", 2, 0, 0},  // 244
    {"cmnd_mixture_down_3", "sim/engines/mixture_down_3", "Engines: mixture down 3.", 2, 0, 0},  // 245
    {"cmnd_mixture_down_4", "sim/engines/mixture_down_4", "Engines: mixture down 4.", 2, 0, 0},  // 246
    {"cmnd_mixture_down_5", "sim/engines/mixture_down_5", "Engines: mixture down 5.", 2, 0, 0},  // 247
    {"cmnd_mixture_down_6", "sim/engines/mixture_down_6", "Engines: mixture down 6.", 2, 0, 0},  // 248
    {"cmnd_mixture_down_7", "sim/engines/mixture_down_7", "Engines: mixture down 7.", 2, 0, 0},  // 249
    {"cmnd_mixture_down_8", "sim/engines/mixture_down_8", "Engines: mixture down 8.", 2, 0, 0},  // 250
    {"cmnd_mixture_up_1", "sim/engines/mixture_up_1", "Engines: mixture up 1.", 2, 0, 0},  // 251
    {"cmnd_mixture_up_2", "sim/engines/mixture_up_2", "Engines: mixture up 2.", 2, 0, 0},  // 252
    {"cmnd_mixture_up_3", "sim/engines/mixture_up_3", "Engines: mixture up 3.", 2, 0, 0},  // 253
    {"cmnd_mixture_up_4", "sim/engines/mixture_up_4", "Engines: mixture up 4.", 2, 0, 0},  // 254
    {"cmnd_mixture_up_5", "sim/engines/mixture_up_5", "Engines: mixture up 5.", 2, 0, 0},  // 255
    {"cmnd_mixture_up_6", "sim/engines/mixture_up_6", "Engines: mixture up 6.", 2, 0, 0},  // 256
    {"cmnd_mixture_up_7", "sim/engines/mixture_up_7", "Engines: mixture up 7.", 2, 0, 0},  // 257
    {"cmnd_mixture_up_8", "sim/engines/mixture_up_8", "Engines: mixture up 8.", 2, 0, 0},  // 258
    {"cmnd_pitch_trim_up", "sim/flight_controls/pitch_trim_up", "Flight controls: pitch trim up.", 3, 178, 0},  // 259
    {"cmnd_pitch_trim_takeoff", "sim/flight_controls/pitch_trim_takeoff", "Flight controls: pitch trim takeoff.", 3, 0, 0},  // 260
    {"cmnd_pitch_trim_down", "sim/flight_controls/pitch_trim_down", "Flight controls: pitch trim down.", 3, 179, 0},  // 261
    {"cmnd_rudder_trim_left", "sim/flight_controls/rudder_trim_left", "Flight controls: rudder trim left.", 3, 53, 0},  // 262
    {"cmnd_rudder_trim_center", "sim/flight_controls/rudder_trim_center", "Flight controls: rudder trim center.", 3, 54, 0},  // 263
    {"cmnd_rudder_trim_right", "sim/flight_controls/rudder_trim_right", "Flight controls: rudder trim right.", 3, 55, 0},  // 264
    {"cmnd_aileron_trim_left", "sim/flight_controls/aileron_trim_left", "Flight controls: aileron trim left.", 3, 56, 0},  // 265
    {"cmnd_aileron_trim_center", "sim/flight_controls/aileron_trim_center", "Flight controls: aileron trim center.", 3, 57, 0},  // 266
    {"cmnd_aileron_trim_right", "sim/flight_controls/aileron_trim_right", "Flight controls: aileron trim right.", 3, 48, 0},  // 267
    {"cmnd_rotor_rpm_trim_up", "sim/flight_controls/rotor_rpm_trim_up", "Flight controls: rotor rpm trim up.", 2, 0, 0},  // 268
    {"cmnd_rotor_rpm_trim_down", "sim/flight_controls/rotor_rpm_trim_down", "Flight controls: rotor rpm trim down.", 2, 0, 0},  // 269
    {"cmnd_gyro_rotor_trim_up", "sim/flight_controls/gyro_rotor_trim_up", "Flight controls: gyro rotor trim up.", 2, 0, 0},  // 270
    {"cmnd_gyro_rotor_trim_down", "sim/flight_controls/gyro_rotor_trim_down", "Flight controls: gyro rotor trim down.", 2, 0, 0},  // 271
    {"cmnd_rudder_lft", "sim/flight_controls/rudder_lft", "Flight controls: rudder left.", 2, 0, 0},  // 272
    {"cmnd_rudder_ctr", "sim/flight_controls/rudder_ctr", "Flight controls: rudder center.", 2, 0, 0},  // 273
    {"cmnd_rudder_rgt", "sim/flight_controls/rudder_rgt", "Flight controls: rudder right.", 2, 0, 0},  // 274
    {"cmnd_free_camera", "sim/view/free_camera", "View: free camera.", 2, 67, 0},  // 275
    {"cmnd_forward_with_panel", "sim/view/forward_with_panel", "View: forward with panel.", 3, 87, 0},  // 276
    {"cmnd_forward_with_hud", "sim/view/forward_with_hud", "View: forward with HUD.", 3, 87, 1},  // 277
    {"cmnd_forward_with_nothing", "sim/view/forward_with_nothing", "View: forward with nothing.", 3, 87, 4},  // 278
    {"cmnd_linear_spot", "sim/view/linear_spot", "View: linear spot.", 3, 49, 1},  // 279
    {"cmnd_still_spot", "sim/view/still_spot", "View: still spot.", 3, 50, 1},  // 280
    {"cmnd_runway", "sim/view/runway", "View: runway.", 3, 51, 1},  // 281
    {"cmnd_circle", "sim/view/circle", "View: circle.", 3, 52, 1},  // 282
    {"cmnd_tower", "sim/view/tower", "View: tower.", 3, 53, 1},  // 283
    {"cmnd_ridealong", "sim/view/ridealong", "View: ridealong.", 3, 54, 1},  // 284
    {"cmnd_track_weapon", "sim/view/track_weapon", "View: track weapon.", 2, 55, 1},  // 285
    {"cmnd_chase", "sim/view/chase", "View: chase.", 3, 56, 1},  // 286
    {"cmnd_3d_cockpit_cmnd_look", "sim/view/3d_cockpit_cmnd_look", "View: 3-D cockpit command look.", 3, 57, 1},  // 287
    {"cmnd_3d_cockpit_mouse_look", "sim/view/3d_cockpit_mouse_look", "View: 3-D cockpit mouse look.", 3, 48, 1},  // 288
    {"cmnd_3d_cockpit_hold_angle", "sim/view/3d_cockpit_hold_angle", "View: 3-D cockpit hold angle.", 2, 79, 0},  // 289
    {"cmnd_cinema_verite", "sim/view/cinema_verite", "View: cinema verite.", 2, 67, 1},  // 290
    {"cmnd_transparent_panel", "sim/view/transparent_panel", "View: transparent panel.", 2, 84, 1},  // 291
    {"cmnd_sunglasses", "sim/view/sunglasses", "View: sunglasses.", 2, 83, 1},  // 292
    {"cmnd_night_vision", "sim/view/night_vision", "View: night vision.", 2, 78, 1},  // 293
    {"cmnd_glance_left", "sim/view/glance_left", "View: glance left.", 3, 0, 0},  // 294
    {"cmnd_glance_right", "sim/view/glance_right", "View: glance right.", 3, 0, 0},  // 295
    {"cmnd_up_left", "sim/view/up_left", "View: up left.", 3, 0, 0},  // 296
    {"cmnd_up_right", "sim/view/up_right", "View: up right.", 3, 0, 0},  // 297
    {"cmnd_straight_up", "sim/view/straight_up", "View: straight up.", 3, 0, 0},  // 298
    {"cmnd_straight_down", "sim/view/straight_down", "View: straight down.", 3, 0, 0},  // 299
    {"cmnd_back", "sim/view/back", "View: back.", 3, 0, 0},  // 300
    {"cmnd_3d_path_toggle", "sim/view/3d_path_toggle", "View: 3-D path toggle.", 2, 80, 4},  // 301
    {"cmnd_3d_path_reset", "sim/view/3d_path_reset", "View: 3-D path reset.", 2, 80, 1},  // 302
    {"cmnd_show_physics_model", "sim/view/show_physics_model", "View: show physics model.", 2, 77, 4},  // 303
    {"cmnd_mouse_click_regions_toggle", "sim/view/mouse_click_regions_toggle", "View: mouse-click regions.", 2, 0, 0},  // 304
    {"cmnd_instrument_descriptions_toggle", "sim/view/instrument_descriptions_toggle", "View: instrument descriptions.", 2, 0, 0},  // 305
    {"cmnd_flaps_up", "sim/flight_controls/flaps_up", "Flight controls: flaps up.", 3, 49, 0},  // 306
    {"cmnd_flaps_down", "sim/flight_controls/flaps_down", "Flight controls: flaps down.", 3, 50, 0},  // 307
    {"cmnd_cowl_flaps_closed", "sim/flight_controls/cowl_flaps_closed", "Flight controls: cowl flaps closed.", 2, 0, 0},  // 308
    {"cmnd_cowl_flaps_open", "sim/flight_controls/cowl_flaps_open", "Flight controls: cowl flaps open.", 2, 0, 0},  // 309
    {"cmnd_landing_gear_down", "sim/flight_controls/landing_gear_down", "Flight controls: landing gear down.", 3, 68, 4},  // 310
    {"cmnd_landing_gear_up", "sim/flight_controls/landing_gear_up", "Flight controls: landing gear up.", 3, 85, 4},  // 311
    {"cmnd_landing_gear_toggle", "sim/flight_controls/landing_gear_toggle", "Flight controls: landing gear toggle.", 3, 71, 0},  // 312
    {"cmnd_landing_gear_emer_on", "sim/flight_controls/landing_gear_emer_on", "Flight controls: landing gear emer on.", 2, 0, 0},  // 313
    {"cmnd_landing_gear_emer_off", "sim/flight_controls/landing_gear_emer_off", "Flight controls: landing gear emer off.", 2, 0, 0},  // 314
    {"cmnd_pump_flaps_and_gear", "sim/flight_controls/pump_flaps_and_gear", "Flight controls: pump flaps and gear.", 3, 0, 0},  // 315
    {"cmnd_nwheel_steer_toggle", "sim/flight_controls/nwheel_steer_toggle", "Flight controls: nosewheel steer toggle.", 3, 0, 0},  // 316
    {"cmnd_speed_brakes_down_one", "sim/flight_controls/speed_brakes_down_one", "Flight controls: speed brakes down one.", 3, 52, 0},  // 317
    {"cmnd_speed_brakes_up_one", "sim/flight_controls/speed_brakes_up_one", "Flight controls: speed brakes up one.", 3, 51, 0},  // 318
    {"cmnd_speed_brakes_down_all", "sim/flight_controls/speed_brakes_down_all", "Flight controls: speed brakes down all.", 3, 0, 0},  // 319
    {"cmnd_speed_brakes_up_all", "sim/flight_controls/speed_brakes_up_all", "Flight controls: speed brakes up all.", 3, 0, 0},  // 320
    {"cmnd_speed_brakes_toggle", "sim/flight_controls/speed_brakes_toggle", "Flight controls: speed brakes toggle.", 2, 0, 0},  // 321
    {"cmnd_brakes_toggle_regular", "sim/flight_controls/brakes_toggle_regular", "Flight controls: brakes toggle regular.", 3, 66, 0},  // 322
    {"cmnd_brakes_toggle_max", "sim/flight_controls/brakes_toggle_max", "Flight controls: brakes toggle max.", 3, 86, 0},  // 323
    {"cmnd_brakes_regular", "sim/flight_controls/brakes_regular", "Flight controls: brakes regular.", 3, 0, 0},  // 324
    {"cmnd_brakes_max", "sim/flight_controls/brakes_max", "Flight controls: brakes max.", 2, 0, 0},  // 325
    {"cmnd_left_brake", "sim/flight_controls/left_brake", "Flight controls: left brake.", 3, 0, 0},  // 326
    {"cmnd_right_brake", "sim/flight_controls/right_brake", "Flight controls: right brake.", 3, 0, 0},  // 327
    {"cmnd_vector_sweep_aft", "sim/flight_controls/vector_sweep_aft", "Flight controls: vector sweep aft.", 3, 0, 0},  // 328
    {"cmnd_vector_sweep_forward", "sim/flight_controls/vector_sweep_forward", "Flight controls: vector sweep forward.", 3, 0, 0},  // 329
    {"cmnd_blimp_lift_down", "sim/flight_controls/blimp_lift_down", "Flight controls: blimp lift down.", 2, 0, 0},  // 330
    {"cmnd_blimp_lift_up", "sim/flight_controls/blimp_lift_up", "Flight controls: blimp lift up.", 2, 0, 0},  // 331
    {"cmnd_indicate_aux", "sim/fuel/indicate_aux", "Fuel: indicate aux.", 2, 0, 0},  // 332
    {"cmnd_fuel_tank_selector_lft_one", "sim/fuel/fuel_tank_selector_lft_one", "Fuel: fuel tank selector left one.", 3, 0, 0},  // 333
    {"cmnd_fuel_tank_selector_rgt_one", "sim/fuel/fuel_tank_selector_rgt_one", "Fuel: fuel tank selector right one.", 3, 0, 0},  // 334
    {"cmnd_fuel_selector_none", "sim/fuel/fuel_selector_none", "Fuel: fuel selector none.", 2, 0, 0},  // 335
    {"cmnd_fuel_selector_lft", "sim/fuel/fuel_selector_lft", "Fuel: fuel selector left.", 2, 0, 0},  // 336
    {"cmnd_fuel_selector_ctr", "sim/fuel/fuel_selector_ctr", "Fuel: fuel selector center.", 2, 0, 0},  // 337
    {"cmnd_fuel_selector_rgt", "sim/fuel/fuel_selector_rgt", "Fuel: fuel selector right.", 2, 0, 0},  // 338
    {"cmnd_fuel_selector_all", "sim/fuel/fuel_selector_all", "Fuel: fuel selector all.", 2, 0, 0},  // 339
    {"cmnd_fuel_transfer_to_lft", "sim/fuel/fuel_transfer_to_lft", "Fuel: fuel transfer to left.", 2, 0, 0},  // 340
    {"cmnd_fuel_transfer_to_ctr", "sim/fuel/fuel_transfer_to_ctr", "Fuel: fuel transfer to center.", 2, 0, 0},  // 341
    {"cmnd_fuel_transfer_to_rgt", "sim/fuel/fuel_transfer_to_rgt", "Fuel: fuel transfer to right.", 2, 0, 0},  // 342
    {"cmnd_fuel_transfer_to_off", "sim/fuel/fuel_transfer_to_off", "Fuel: fuel transfer to off.", 2, 0, 0},  // 343
    {"cmnd_fuel_transfer_from_lft", "sim/fuel/fuel_transfer_from_lft", "Fuel: fuel transfer from left.", 2, 0, 0},  // 344
    {"cmnd_fuel_transfer_from_ctr", "sim/fuel/fuel_transfer_from_ctr", "Fuel: fuel transfer from center.", 2, 0, 0},  // 345
    {"cmnd_fuel_transfer_from_rgt", "sim/fuel/fuel_transfer_from_rgt", "Fuel: fuel transfer from right.", 2, 0, 0},  // 346
    {"cmnd_fuel_transfer_from_off", "sim/fuel/fuel_transfer_from_off", "Fuel: fuel transfer from off.", 2, 0, 0},  // 347
    {"cmnd_fuel_crossfeed_from_lft_tank", "sim/fuel/fuel_crossfeed_from_lft_tank", "Fuel: fuel crossfeed from left tank.", 2, 0, 0},  // 348
    {"cmnd_fuel_crossfeed_off", "sim/fuel/fuel_crossfeed_off", "Fuel: fuel crossfeed off.", 2, 0, 0},  // 349
    {"cmnd_fuel_crossfeed_from_rgt_tank", "sim/fuel/fuel_crossfeed_from_rgt_tank", "Fuel: fuel crossfeed from right tank.", 2, 0, 0},  // 350
    {"cmnd_fuel_firewall_valve_lft_open", "sim/fuel/fuel_firewall_valve_lft_open", "Fuel: fuel firewall valve left open.", 2, 0, 0},  // 351
    {"cmnd_fuel_firewall_valve_lft_closed", "sim/fuel/fuel_firewall_valve_lft_closed", "Fuel: fuel firewall valve left closed.", 2, 0, 0},  // 352
    {"cmnd_fuel_firewall_valve_rgt_open", "sim/fuel/fuel_firewall_valve_rgt_open", "Fuel: fuel firewall valve right open.", 2, 0, 0},  // 353
    {"cmnd_fuel_firewall_valve_rgt_closed", "sim/fuel/fuel_firewall_valve_rgt_closed", "Fuel: fuel firewall valve right closed.", 2, 0, 0},  // 354
    {"cmnd_fuel_pump_1_on", "sim/fuel/fuel_pump_1_on", "Fuel: fuel pump 1 on.", 2, 0, 0},  // 355
    {"cmnd_fuel_pump_2_on", "sim/fuel/fuel_pump_2_on", "Fuel: fuel pump 2 on.", 2, 0, 0},  // 356
    {"cmnd_fuel_pump_3_on", "sim/fuel/fuel_pump_3_on", "Fuel: fuel pump 3 on.", 2, 0, 0},  // 357
    {"cmnd_fuel_pump_4_on", "sim/fuel/fuel_pump_4_on", "Fuel: fuel pump 4 on.", 2, 0, 0},  // 358
    {"cmnd_fuel_pump_5_on", "sim/fuel/fuel_pump_5_on", "Fuel: fuel pump 5 on.", 2, 0, 0},  // 359
    {"cmnd_fuel_pump_6_on", "sim/fuel/fuel_pump_6_on", "Fuel: fuel pump 6 on.", 2, 0, 0},  // 360
    {"cmnd_fuel_pump_7_on", "sim/fuel/fuel_pump_7_on", "Fuel: fuel pump 7 on.", 2, 0, 0},  // 361
    {"cmnd_fuel_pump_8_on", "sim/fuel/fuel_pump_8_on", "Fuel: fuel pump 8 on.", 2, 0, 0},  // 362
    {"cmnd_fuel_pump_1_off", "sim/fuel/fuel_pump_1_off", "Fuel: fuel pump 1 off.", 2, 0, 0},  // 363
    {"cmnd_fuel_pump_2_off", "sim/fuel/fuel_pump_2_off", "Fuel: fuel pump 2 off.", 2, 0, 0},  // 364
    {"cmnd_fuel_pump_3_off", "sim/fuel/fuel_pump_3_off", "Fuel: fuel pump 3 off.", 2, 0, 0},  // 365
    {"cmnd_fuel_pump_4_off", "sim/fuel/fuel_pump_4_off", "Fuel: fuel pump 4 off.", 2, 0, 0},  // 366
    {"cmnd_fuel_pump_5_off", "sim/fuel/fuel_pump_5_off", "Fuel: fuel pump 5 off.", 2, 0, 0},  // 367
    {"cmnd_fuel_pump_6_off", "sim/fuel/fuel_pump_6_off", "Fuel: fuel pump 6 off.", 2, 0, 0},  // 368
    {"cmnd_fuel_pump_7_off", "sim/fuel/fuel_pump_7_off", "Fuel: fuel pump 7 off.", 2, 0, 0},  // 369
    {"cmnd_fuel_pump_8_off", "sim/fuel/fuel_pump_8_off", "Fuel: fuel pump 8 off.", 2, 0, 0},  // 370
    {"cmnd_fuel_pump_1_prime", "sim/fuel/fuel_pump_1_prime", "Fuel: fuel pump 1 prime.", 2, 0, 0},  // 371
    {"cmnd_fuel_pump_2_prime", "sim/fuel/fuel_pump_2_prime", "Fuel: fuel pump 2 prime.", 2, 0, 0},  // 372
    {"cmnd_fuel_pump_3_prime", "sim/fuel/fuel_pump_3_prime", "Fuel: fuel pump 3 prime.", 2, 0, 0},  // 373
    {"cmnd_fuel_pump_4_prime", "sim/fuel/fuel_pump_4_prime", "Fuel: fuel pump 4 prime.", 2, 0, 0},  // 374
    {"cmnd_fuel_pump_5_prime", "sim/fuel/fuel_pump_5_prime", "Fuel: fuel pump 5 prime.", 2, 0, 0},  // 375
    {"cmnd_fuel_pump_6_prime", "sim/fuel/fuel_pump_6_prime", "Fuel: fuel pump 6 prime.", 2, 0, 0},  // 376
    {"cmnd_fuel_pump_7_prime", "sim/fuel/fuel_pump_7_prime", "Fuel: fuel pump 7 prime.", 2, 0, 0},  // 377
    {"cmnd_fuel_pump_8_prime", "sim/fuel/fuel_pump_8_prime", "Fuel: fuel pump 8 prime.", 2, 0, 0},  // 378
    {"cmnd_rockets_up", "sim/engines/rockets_up", "Engines: rockets up.", 3, 0, 0},  // 379
    {"cmnd_rockets_down", "sim/engines/rockets_down", "Engines: rockets down.", 3, 0, 0},  // 380
    {"cmnd_rockets_left", "sim/engines/rockets_left", "Engines: rockets left.", 3, 0, 0},  // 381
    {"cmnd_rockets_right", "sim/engines/rockets_right", "Engines: rockets right.", 3, 0, 0},  // 382
    {"cmnd_rockets_forward", "sim/engines/rockets_forward", "Engines: rockets forward.", 3, 0, 0},  // 383
    {"cmnd_rockets_aft", "sim/engines/rockets_aft", "Engines: rockets aft.", 3, 0, 0},  // 384
    {"cmnd_landing_lights_on", "sim/lights/landing_lights_on", "Lights: landing lights on.", 3, 0, 0},  // 385
    {"cmnd_landing_lights_off", "sim/lights/landing_lights_off", "Lights: landing lights off.", 3, 0, 0},  // 386
    {"cmnd_landing_lights_toggle", "sim/lights/landing_lights_toggle", "Lights: landing lights toggle.", 3, 0, 0},  // 387
    {"cmnd_taxi_lights_on", "sim/lights/taxi_lights_on", "Lights: taxi lights on.", 2, 0, 0},  // 388
    {"cmnd_taxi_lights_off", "sim/lights/taxi_lights_off", "Lights: taxi lights off.", 2, 0, 0},  // 389
    {"cmnd_taxi_lights_toggle", "sim/lights/taxi_lights_toggle", "Lights: taxi lights toggle.", 2, 0, 0},  // 390
    {"cmnd_strobe_lights_on", "sim/lights/strobe_lights_on", "Lights: strobe lights on.", 2, 0, 0},  // 391
    {"cmnd_strobe_lights_off", "sim/lights/strobe_lights_off", "Lights: strobe lights off.", 2, 0, 0},  // 392
    {"cmnd_strobe_lights_toggle", "sim/lights/strobe_lights_toggle", "Lights: strobe lights toggle.", 2, 0, 0},  // 393
    {"cmnd_nav_lights_on", "sim/lights/nav_lights_on", "Lights: NAV lights on.", 2, 0, 0},  // 394
    {"cmnd_nav_lights_off", "sim/lights/nav_lights_off", "Lights: NAV lights off.", 2, 0, 0},  // 395
    {"cmnd_nav_lights_toggle", "sim/lights/nav_lights_toggle", "Lights: NAV lights toggle.", 2, 0, 0},  // 396
    {"cmnd_beacon_lights_on", "sim/lights/beacon_lights_on", "Lights: beacon lights on.", 2, 0, 0},  // 397
    {"cmnd_beacon_lights_off", "sim/lights/beacon_lights_off", "Lights: beacon lights off.", 2, 0, 0},  // 398
    {"cmnd_beacon_lights_toggle", "sim/lights/beacon_lights_toggle", "Lights: beacon lights toggle.", 2, 0, 0},  // 399
    {"cmnd_landing_light_left", "sim/lights/landing_light_left", "Lights: landing light left.", 3, 0, 0},  // 400
    {"cmnd_landing_light_right", "sim/lights/landing_light_right", "Lights: landing light right.", 3, 0, 0},  // 401
    {"cmnd_landing_light_up", "sim/lights/landing_light_up", "Lights: landing light up.", 3, 0, 0},  // 402
    {"cmnd_landing_light_down", "sim/lights/landing_light_down", "Lights: landing light down.", 3, 0, 0},  // 403
    {"cmnd_landing_light_center", "sim/lights/landing_light_center", "Lights: landing light center.", 3, 0, 0},  // 404
    {"cmnd_test_all_annunciators", "sim/annunciator/test_all_annunciators", "Annunciator: test all annunciators.", 2, 0, 0},  // 405
    {"cmnd_test_stall", "sim/annunciator/test_stall", "Test stall warn.", 2, 0, 0},  // 406
    {"cmnd_test_fire_1_annun", "sim/annunciator/test_fire_1_annun", "Annunciator: test fire 1 annunciator.", 2, 0, 0},  // 407
    {"cmnd_test_fire_2_annun", "sim/annunciator/test_fire_2_annun", "Annunciator: test fire 2 annunciator.", 2, 0, 0},  // 408
    {"cmnd_test_fire_3_annun", "sim/annunciator/test_fire_3_annun", "Annunciator: test fire 3 annunciator.", 2, 0, 0},  // 409
    {"cmnd_test_fire_4_annun", "sim/annunciator/test_fire_4_annun", "Annunciator: test fire 4 annunciator.", 2, 0, 0},  // 410
    {"cmnd_test_fire_5_annun", "sim/annunciator/test_fire_5_annun", "Annunciator: test fire 5 annunciator.", 2, 0, 0},  // 411
    {"cmnd_test_fire_6_annun", "sim/annunciator/test_fire_6_annun", "Annunciator: test fire 6 annunciator.", 2, 0, 0},  // 412
    {"cmnd_test_fire_7_annun", "sim/annunciator/test_fire_7_annun", "Annunciator: test fire 7 annunciator.", 2, 0, 0},  // 413
    {"cmnd_test_fire_8_annun", "sim/annunciator/test_fire_8_annun", "Annunciator: test fire 8 annunciator.", 2, 0, 0},  // 414
    {"cmnd_clear_master_caution", "sim/annunciator/clear_master_caution", "Annunciator: clear master caution.", 2, 0, 0},  // 415
    {"cmnd_clear_master_warning", "sim/annunciator/clear_master_warning", "Annunciator: clear master warning.", 2, 0, 0},  // 416
    {"cmnd_clear_master_accept", "sim/annunciator/clear_master_accept", "Annunciator: clear master accept.", 2, 0, 0},  // 417
    {"cmnd_gear_warning_mute", "sim/annunciator/gear_warning_mute", "Annunciator: gear warning mute.", 2, 0, 0},  // 418
    {"cmnd_marker_beacon_mute", "sim/annunciator/marker_beacon_mute", "Annunciator: marker beacon mute.", 2, 0, 0},  // 419
    {"cmnd_dc_volt_ext", "sim/electrical/dc_volt_ext", "Electrical: DC volt ext.", 2, 0, 0},  // 420
    {"cmnd_dc_volt_ctr", "sim/electrical/dc_volt_ctr", "Electrical: DC volt center.", 2, 0, 0},  // 421
    {"cmnd_dc_volt_lft", "sim/electrical/dc_volt_lft", "Electrical: DC volt left.", 2, 0, 0},  // 422
    {"cmnd_dc_volt_rgt", "sim/electrical/dc_volt_rgt", "Electrical: DC volt right.", 2, 0, 0},  // 423
    {"cmnd_dc_volt_tpl", "sim/electrical/dc_volt_tpl", "Electrical: DC volt triple.", 2, 0, 0},  // 424
    {"cmnd_dc_volt_bat", "sim/electrical/dc_volt_bat", "Electrical: DC volt battery.", 2, 0, 0},  // 425
    {"cmnd_inverters_on", "sim/electrical/inverters_on", "Electrical: inverters on.", 2, 0, 0},  // 426
    {"cmnd_inverters_off", "sim/electrical/inverters_off", "Electrical: inverters off.", 2, 0, 0},  // 427
    {"cmnd_inverters_toggle", "sim/electrical/inverters_toggle", "Electrical: inverters toggle.", 2, 0, 0},  // 428
    {"cmnd_inverter_1_on", "sim/electrical/inverter_1_on", "Electrical: inverter 1 on.", 2, 0, 0},  // 429
    {"cmnd_inverter_1_off", "sim/electrical/inverter_1_off", "Electrical: inverter 1 off.", 2, 0, 0},  // 430
    {"cmnd_inverter_1_toggle", "sim/electrical/inverter_1_toggle", "Electrical: inverter 1 toggle.", 2, 0, 0},  // 431
    {"cmnd_inverter_2_on", "sim/electrical/inverter_2_on", "Electrical: inverter 2 on.", 2, 0, 0},  // 432
    {"cmnd_inverter_2_off", "sim/electrical/inverter_2_off", "Electrical: inverter 2 off.", 2, 0, 0},  // 433
    {"cmnd_inverter_2_toggle", "sim/electrical/inverter_2_toggle", "Electrical: inverter 2 toggle.", 2, 0, 0},  // 434
    {"cmnd_cross_tie_on", "sim/electrical/cross_tie_on", "Electrical: cross tie on.", 2, 0, 0},  // 435
    {"cmnd_cross_tie_off", "sim/electrical/cross_tie_off", "Electrical: cross tie off.", 2, 0, 0},  // 436
    {"cmnd_cross_tie_toggle", "sim/electrical/cross_tie_toggle", "Electrical: cross tie toggle.", 2, 0, 0},  // 437
    {"cmnd_battery_1_on", "sim/electrical/battery_1_on", "Electrical: battery 1 on.", 2, 0, 0},  // 438
    {"cmnd_battery_1_off", "sim/electrical/battery_1_off", "Electrical: battery 1 off.", 2, 0, 0},  // 439
    {"cmnd_battery_2_on", "sim/electrical/battery_2_on", "Electrical: battery 2 on.", 2, 0, 0},  // 440
    {"cmnd_battery_2_off", "sim/electrical/battery_2_off", "Electrical: battery 2 off.", 2, 0, 0},  // 441
    {"cmnd_batteries_toggle", "sim/electrical/batteries_toggle", "Electrical: batteries toggle.", 2, 0, 0},  // 442
    {"cmnd_generators_toggle", "sim/electrical/generators_toggle", "Electrical: generators toggle.", 2, 0, 0},  // 443
    {"cmnd_APU_start", "sim/electrical/APU_start", "Electrical: APU start.", 2, 0, 0},  // 444
    {"cmnd_APU_on", "sim/electrical/APU_on", "Electrical: APU on.", 2, 0, 0},  // 445
    {"cmnd_APU_off", "sim/electrical/APU_off", "Electrical: APU off.", 2, 0, 0},  // 446
    {"cmnd_APU_generator_on", "sim/electrical/APU_generator_on", "Electrical: APU generator on.", 2, 0, 0},  // 447
    {"cmnd_APU_generator_off", "sim/electrical/APU_generator_off", "Electrical: APU generator off.", 2, 0, 0},  // 448
    {"cmnd_GPU_on", "sim/electrical/GPU_on", "Electrical: GPU on.", 2, 0, 0},  // 449
    {"cmnd_GPU_off", "sim/electrical/GPU_off", "Electrical: GPU off.", 2, 0, 0},  // 450
    {"cmnd_GPU_toggle", "sim/electrical/GPU_toggle", "Electrical: GPU toggle.", 2, 0, 0},  // 451
    {"cmnd_avionics_on", "sim/systems/avionics_on", "Systems: avionics on.", 2, 0, 0},  // 452
    {"cmnd_avionics_off", "sim/systems/avionics_off", "Systems: avionics off.", 2, 0, 0},  // 453
    {"cmnd_avionics_toggle", "sim/systems/avionics_toggle", "Systems: avionics toggle.", 2, 0, 0},  // 454
    {"cmnd_yaw_damper_on", "sim/systems/yaw_damper_on", "Systems: yaw damper on.", 2, 0, 0},  // 455
    {"cmnd_yaw_damper_off", "sim/systems/yaw_damper_off", "Systems: yaw damper off.", 2, 0, 0},  // 456
    {"cmnd_yaw_damper_toggle", "sim/systems/yaw_damper_toggle", "Systems: yaw damper toggle.", 3, 0, 0},  // 457
    {"cmnd_prop_sync_on", "sim/systems/prop_sync_on", "Systems: prop sync on.", 2, 0, 0},  // 458
    {"cmnd_prop_sync_off", "sim/systems/prop_sync_off", "Systems: prop sync off.", 2, 0, 0},  // 459
    {"cmnd_prop_sync_toggle", "sim/systems/prop_sync_toggle", "Systems: prop sync toggle.", 2, 0, 0},  // 460
    {"cmnd_feather_mode_off", "sim/systems/feather_mode_off", "Systems: feather mode off.", 2, 0, 0},  // 461
    {"cmnd_feather_mode_arm", "sim/systems/feather_mode_arm", "Systems: feather mode arm.", 2, 0, 0},  // 462
    {"cmnd_feather_mode_test", "sim/systems/feather_mode_test", "Systems: feather mode test.", 2, 0, 0},  // 463
    {"cmnd_overspeed_test", "sim/systems/overspeed_test", "Systems: overspeed test.", 2, 0, 0},  // 464
    {"cmnd_artificial_stability_toggle", "sim/systems/artificial_stability_toggle", "Systems: artificial stability toggle.", 2, 0, 0},  // 465
    {"cmnd_pre_rotate_toggle", "sim/systems/pre_rotate_toggle", "Systems: pre rotate toggle.", 2, 0, 0},  // 466
    {"cmnd_total_energy_audio_toggle", "sim/systems/total_energy_audio_toggle", "Systems: total energy audio toggle.", 2, 0, 0},  // 467
    {"cmnd_bleed_air_left", "sim/bleed_air/bleed_air_left", "Bleed air: bleed air left.", 2, 0, 0},  // 468
    {"cmnd_bleed_air_auto", "sim/bleed_air/bleed_air_auto", "Bleed air: bleed air auto.", 2, 0, 0},  // 469
    {"cmnd_bleed_air_right", "sim/bleed_air/bleed_air_right", "Bleed air: bleed air right.", 2, 0, 0},  // 470
    {"cmnd_bleed_air_off", "sim/bleed_air/bleed_air_off", "Bleed air: bleed air off.", 2, 0, 0},  // 471
    {"cmnd_bleed_air_left_on", "sim/bleed_air/bleed_air_left_on", "Bleed air: bleed air left on.", 2, 0, 0},  // 472
    {"cmnd_bleed_air_left_ins_only", "sim/bleed_air/bleed_air_left_ins_only", "Bleed air: bleed air left ins only.", 2, 0, 0},  // 473
    {"cmnd_bleed_air_left_off", "sim/bleed_air/bleed_air_left_off", "Bleed air: bleed air left off.", 2, 0, 0},  // 474
    {"cmnd_bleed_air_right_on", "sim/bleed_air/bleed_air_right_on", "Bleed air: bleed air right on.", 2, 0, 0},  // 475
    {"cmnd_bleed_air_right_ins_only", "sim/bleed_air/bleed_air_right_ins_only", "Bleed air: bleed air right ins only.", 2, 0, 0},  // 476
    {"cmnd_bleed_air_right_off", "sim/bleed_air/bleed_air_right_off", "Bleed air: bleed air right off.", 2, 0, 0},  // 477
    {"cmnd_dump_on", "sim/pressurization/dump_on", "Pressurization: dump on.", 2, 0, 0},  // 478
    {"cmnd_dump_off", "sim/pressurization/dump_off", "Pressurization: dump off.", 2, 0, 0},  // 479
    {"cmnd_vvi_down", "sim/pressurization/vvi_down", "Pressurization: VVI down.", 2, 0, 0},  // 480
    {"cmnd_vvi_up", "sim/pressurization/vvi_up", "Pressurization: VVI up.", 2, 0, 0},  // 481
    {"cmnd_cabin_alt_down", "sim/pressurization/cabin_alt_down", "Pressurization: cabin altitude down.", 2, 0, 0},  // 482
    {"cmnd_cabin_alt_up", "sim/pressurization/cabin_alt_up", "Pressurization: cabin altitude up.", 2, 0, 0},  // 483
    {"cmnd_test", "sim/pressurization/test", "Pressurization test.", 2, 0, 0},  // 484
    {"cmnd_alternate_static_port", "sim/ice/alternate_static_port", "Ice: alternate static port.", 2, 0, 0},  // 485
    {"cmnd_anti_ice_toggle", "sim/ice/anti_ice_toggle", "Ice: anti ice toggle.", 3, 0, 0},  // 486
    {"cmnd_inlet_heat0_on", "sim/ice/inlet_heat0_on", "Ice: inlet heat0 on.", 2, 0, 0},  // 487
    {"cmnd_inlet_heat0_off", "sim/ice/inlet_heat0_off", "Ice: inlet heat0 off.", 2, 0, 0},  // 488
    {"cmnd_inlet_heat1_on", "sim/ice/inlet_heat1_on", "Ice: inlet heat1 on.", 2, 0, 0},  // 489
    {"cmnd_inlet_heat1_off", "sim/ice/inlet_heat1_off", "Ice: inlet heat1 off.", 2, 0, 0},  // 490
    {"cmnd_prop_heat_on", "sim/ice/prop_heat_on", "Ice: prop heat on.", 2, 0, 0},  // 491
    {"cmnd_prop_heat_off", "sim/ice/prop_heat_off", "Ice: prop heat off.", 2, 0, 0},  // 492
    {"cmnd_window_heat_on", "sim/ice/window_heat_on", "Ice: window heat on.", 2, 0, 0},  // 493
    {"cmnd_window_heat_off", "sim/ice/window_heat_off", "Ice: window heat off.", 2, 0, 0},  // 494
    {"cmnd_pitot_heat_on", "sim/ice/pitot_heat_on", "Ice: pitot heat on.", 2, 0, 0},  // 495
    {"cmnd_pitot_heat_off", "sim/ice/pitot_heat_off", "Ice: pitot heat off.", 2, 0, 0},  // 496
    {"cmnd_AOA_heat_on", "sim/ice/AOA_heat_on", "Ice: AOA heat on.", 2, 0, 0},  // 497
    {"cmnd_AOA_heat_off", "sim/ice/AOA_heat_off", "Ice: AOA heat off.", 2, 0, 0},  // 498
    {"cmnd_wing_heat0_on", "sim/ice/wing_heat0_on", "Ice: wing heat0 on.", 2, 0, 0},  // 499
    {"cmnd_wing_heat0_off", "sim/ice/wing_heat0_off", "Ice: wing heat0 off.", 2, 0, 0},  // 500
    {"cmnd_wing_heat1_on", "sim/ice/wing_heat1_on", "Ice: wing heat1 on.", 2, 0, 0},  // 501
    {"cmnd_wing_heat1_off", "sim/ice/wing_heat1_off", "Ice: wing heat1 off.", 2, 0, 0},  // 502
    {"cmnd_detect_on", "sim/ice/detect_on", "Ice: detect on.", 2, 0, 0},  // 503
    {"cmnd_detect_off", "sim/ice/detect_off", "Ice: detect off.", 2, 0, 0},  // 504
    {"cmnd_brake_on", "sim/ice/brake_on", "Ice: brake on.", 2, 0, 0},  // 505
    {"cmnd_brake_off", "sim/ice/brake_off", "Ice: brake off.", 2, 0, 0},  // 506
    {"cmnd_power_toggle", "sim/HUD/power_toggle", "HUD: power toggle.", 2, 0, 0},  // 507
    {"cmnd_brightness_toggle", "sim/HUD/brightness_toggle", "HUD: brightness toggle.", 2, 186, 0},  // 508
    {"cmnd_ECAM_mode_down", "sim/instruments/ECAM_mode_down", "Instruments: ECAM mode down.", 2, 0, 0},  // 509
    {"cmnd_ECAM_mode_up", "sim/instruments/ECAM_mode_up", "Instruments: ECAM mode up.", 2, 0, 0},  // 510
    {"cmnd_map_zoom_in", "sim/instruments/map_zoom_in", "Instruments: map zoom in.", 3, 0, 0},  // 511
    {"cmnd_map_zoom_out", "sim/instruments/map_zoom_out", "Instruments: map zoom out.", 3, 0, 0},  // 512
    {"cmnd_EFIS_wxr", "sim/instruments/EFIS_wxr", "Instruments: EFIS weather radar.", 3, 0, 0},  // 513
    {"cmnd_EFIS_tcas", "sim/instruments/EFIS_tcas", "Instruments: EFIS TCAS.", 3, 0, 0},  // 514
    {"cmnd_EFIS_apt", "sim/instruments/EFIS_apt", "Instruments: EFIS airport.", 3, 0, 0},  // 515
    {"cmnd_EFIS_fix", "sim/instruments/EFIS_fix", "Instruments: EFIS fix.", 3, 0, 0},  // 516
    {"cmnd_EFIS_vor", "sim/instruments/EFIS_vor", "Instruments: EFIS VOR.", 3, 0, 0},  // 517
    {"cmnd_EFIS_ndb", "sim/instruments/EFIS_ndb", "Instruments: EFIS NDB.", 3, 0, 0},  // 518
    {"cmnd_panel_bright_down", "sim/instruments/panel_bright_down", "Instruments: panel bright down.", 2, 183, 5},  // 519
    {"cmnd_panel_bright_up", "sim/instruments/panel_bright_up", "Instruments: panel bright up.", 2, 185, 5},  // 520
    {"cmnd_instrument_bright_down", "sim/instruments/instrument_bright_down", "Instruments: instrument bright down.", 2, 0, 0},  // 521
    {"cmnd_instrument_bright_up", "sim/instruments/instrument_bright_up", "Instruments: instrument bright up.", 2, 0, 0},  // 522
    {"cmnd_timer_mode", "sim/instruments/timer_mode", "Instruments: timer mode.", 3, 0, 0},  // 523
    {"cmnd_timer_start_stop", "sim/instruments/timer_start_stop", "Instruments: timer start stop.", 3, 0, 0},  // 524
    {"cmnd_timer_reset", "sim/instruments/timer_reset", "Instruments: timer reset.", 3, 0, 0},  // 525
    {"cmnd_timer_show_date", "sim/instruments/timer_show_date", "Instruments: timer show date.", 3, 0, 0},  // 526
    {"cmnd_timer_is_GMT", "sim/instruments/timer_is_GMT", "Instruments: timer is GMT.", 2, 0, 0},  // 527
    {"cmnd_thermo_units_toggle", "sim/instruments/thermo_units_toggle", "Toggle english/metric thermometer.", 2, 0, 0},  // 528
    {"cmnd_barometer_down", "sim/instruments/barometer_down", "Instruments: barometer down.", 2, 0, 0},  // 529
    {"cmnd_barometer_up", "sim/instruments/barometer_up", "Instruments: barometer up.", 2, 0, 0},  // 530
    {"cmnd_barometer_2992", "sim/instruments/barometer_2992", "Instruments: barometer 2992.", 2, 0, 0},  // 531
    {"cmnd_ah_ref_down", "sim/instruments/ah_ref_down", "Instruments: attitude reference down.", 2, 0, 0},  // 532
    {"cmnd_ah_ref_up", "sim/instruments/ah_ref_up", "Instruments: attitude reference up.", 2, 0, 0},  // 533
    {"cmnd_dh_ref_down", "sim/instruments/dh_ref_down", "Instruments: decision height reference down.", 2, 0, 0},  // 534
    {"cmnd_dh_ref_up", "sim/instruments/dh_ref_up", "Instruments: decision height reference up.", 2, 0, 0},  // 535
    {"cmnd_tailhook_down", "sim/flight_controls/tailhook_down", "Flight controls: tailhook down.", 2, 81, 2},  // 536
    {"cmnd_tailhook_up", "sim/flight_controls/tailhook_up", "Flight controls: tailhook up.", 2, 87, 2},  // 537
    {"cmnd_tailhook_toggle", "sim/flight_controls/tailhook_toggle", "Flight controls: tailhook toggle.", 3, 0, 0},  // 538
    {"cmnd_canopy_open", "sim/flight_controls/canopy_open", "Flight controls: canopy open.", 2, 82, 2},  // 539
    {"cmnd_canopy_close", "sim/flight_controls/canopy_close", "Flight controls: canopy close.", 2, 69, 2},  // 540
    {"cmnd_canopy_toggle", "sim/flight_controls/canopy_toggle", "Flight controls: canopy toggle.", 2, 0, 0},  // 541
    {"cmnd_smoke_toggle", "sim/flight_controls/smoke_toggle", "Flight controls: smoke toggle.", 3, 88, 0},  // 542
    {"cmnd_water_scoop_toggle", "sim/flight_controls/water_scoop_toggle", "Flight controls: water scoop toggle.", 3, 0, 0},  // 543
    {"cmnd_rotor_brake_toggle", "sim/flight_controls/rotor_brake_toggle", "Flight controls: rotor brake toggle.", 3, 0, 0},  // 544
    {"cmnd_master_arm_on", "sim/weapons/master_arm_on", "Weapons: master arm on.", 2, 0, 0},  // 545
    {"cmnd_master_arm_off", "sim/weapons/master_arm_off", "Weapons: master arm off.", 2, 0, 0},  // 546
    {"cmnd_weapon_select_down", "sim/weapons/weapon_select_down", "Weapons: weapon select down.", 3, 0, 0},  // 547
    {"cmnd_weapon_select_up", "sim/weapons/weapon_select_up", "Weapons: weapon select up.", 3, 0, 0},  // 548
    {"cmnd_weapon_target_down", "sim/weapons/weapon_target_down", "Weapons: weapon target down.", 3, 179, 1},  // 549
    {"cmnd_weapon_target_up", "sim/weapons/weapon_target_up", "Weapons: weapon target up.", 3, 178, 1},  // 550
    {"cmnd_fire_guns", "sim/weapons/fire_guns", "Weapons: fire guns.", 3, 0, 0},  // 551
    {"cmnd_fire_air_to_air", "sim/weapons/fire_air_to_air", "Weapons: fire air to air.", 2, 0, 0},  // 552
    {"cmnd_fire_air_to_ground", "sim/weapons/fire_air_to_ground", "Weapons: fire air to ground.", 2, 0, 0},  // 553
    {"cmnd_fire_any_armed", "sim/weapons/fire_any_armed", "Weapons: fire any armed.", 3, 0, 0},  // 554
    {"cmnd_deploy_chaff", "sim/weapons/deploy_chaff", "Weapons: deploy chaff.", 3, 0, 0},  // 555
    {"cmnd_deploy_flares", "sim/weapons/deploy_flares", "Weapons: deploy flares.", 3, 0, 0},  // 556
    {"cmnd_parachute_flares", "sim/flight_controls/parachute_flares", "Flight controls: parachute flares.", 3, 0, 0},  // 557
    {"cmnd_jettison_payload", "sim/flight_controls/jettison_payload", "Flight controls: jettison payload.", 3, 0, 0},  // 558
    {"cmnd_dump_fuel_toggle", "sim/flight_controls/dump_fuel_toggle", "Flight controls: dump fuel toggle.", 3, 0, 0},  // 559
    {"cmnd_drop_tank", "sim/flight_controls/drop_tank", "Flight controls: drop tank.", 3, 0, 0},  // 560
    {"cmnd_deploy_parachute", "sim/flight_controls/deploy_parachute", "Flight controls: deploy parachute.", 3, 0, 0},  // 561
    {"cmnd_ignite_jato", "sim/flight_controls/ignite_jato", "Flight controls: ignite JATO.", 3, 0, 0},  // 562
    {"cmnd_eject", "sim/flight_controls/eject", "Flight controls: eject.", 3, 0, 0},  // 563
    {"cmnd_glider_tow_release", "sim/flight_controls/glider_tow_release", "Flight controls: glider tow release.", 2, 0, 0},  // 564
    {"cmnd_winch_release", "sim/flight_controls/winch_release", "Flight controls: winch release.", 2, 0, 0},  // 565
    {"cmnd_carrier_ILS", "sim/flight_controls/carrier_ILS", "Flight controls: carrier ILS.", 2, 0, 0},  // 566
    {"cmnd_seatbelt_sign_toggle", "sim/systems/seatbelt_sign_toggle", "Systems: seatbelt sign toggle.", 2, 0, 0},  // 567
    {"cmnd_no_smoking_toggle", "sim/systems/no_smoking_toggle", "Systems: no smoking toggle.", 2, 0, 0},  // 568
    {"cmnd_hsi_select_nav_1", "sim/autopilot/hsi_select_nav_1", "Autopilot: HSI select NAV 1.", 3, 0, 0},  // 569
    {"cmnd_hsi_select_nav_2", "sim/autopilot/hsi_select_nav_2", "Autopilot: HSI select NAV 2.", 3, 0, 0},  // 570
    {"cmnd_hsi_select_gps", "sim/autopilot/hsi_select_gps", "Autopilot: HSI select GPS.", 3, 0, 0},  // 571
    {"cmnd_fdir_on", "sim/autopilot/fdir_on", "Autopilot: flight director on.", 2, 0, 0},  // 572
    {"cmnd_fdir_toggle", "sim/autopilot/fdir_toggle", "Autopilot: flight director toggle.", 2, 0, 0},  // 573
    {"cmnd_servos_on", "sim/autopilot/servos_on", "Autopilot: servos on.", 2, 0, 0},  // 574
    {"cmnd_servos_toggle", "sim/autopilot/servos_toggle", "Autopilot: servos toggle.", 2, 0, 0},  // 575
    {"cmnd_fdir_servos_down_one", "sim/autopilot/fdir_servos_down_one", "Autopilot: flight director servos down one.", 3, 0, 0},  // 576
    {"cmnd_fdir_servos_up_one", "sim/autopilot/fdir_servos_up_one", "Autopilot: flight director servos up one.", 3, 0, 0},  // 577
    {"cmnd_servos_fdir_off", "sim/autopilot/servos_fdir_off", "Autopilot: servos flight director off.", 2, 0, 0},  // 578
    {"cmnd_servos_fdir_yawd_off", "sim/autopilot/servos_fdir_yawd_off", "Autopilot: servos flight director yaw damper off.", 2, 0, 0},  // 579
    {"cmnd_servos_fdir_yawd_trim_off", "sim/autopilot/servos_fdir_yawd_trim_off", "Disco servos, flt dir, yawdamp, trim.", 2, 0, 0},  // 580
    {"cmnd_control_wheel_steer", "sim/autopilot/control_wheel_steer", "Autopilot: control wheel steer.", 3, 0, 0},  // 581
    {"cmnd_autothrottle_on", "sim/autopilot/autothrottle_on", "Autopilot: autothrottle on.", 2, 0, 0},  // 582
    {"cmnd_autothrottle_off", "sim/autopilot/autothrottle_off", "Autopilot: autothrottle off.", 2, 0, 0},  // 583
    {"cmnd_autothrottle_toggle", "sim/autopilot/autothrottle_toggle", "Autopilot: autothrottle toggle.", 2, 0, 0},  // 584
    {"cmnd_wing_leveler", "sim/autopilot/wing_leveler", "Autopilot wing-level.", 2, 0, 0},  // 585
    {"cmnd_heading", "sim/autopilot/heading", "Autopilot heading-hold.", 2, 0, 0},  // 586
    {"cmnd_NAV", "sim/autopilot/NAV", "Autopilot VOR/LOC arm.", 2, 0, 0},  // 587
    {"cmnd_pitch_sync", "sim/autopilot/pitch_sync", "Autopilot pitch-sync.", 2, 0, 0},  // 588
    {"cmnd_level_change", "sim/autopilot/level_change", "Autopilot level change.", 2, 0, 0},  // 589
    {"cmnd_vertical_speed", "sim/autopilot/vertical_speed", "Autopilot vertical speed, at current VSI.", 2, 0, 0},  // 590
    {"cmnd_vertical_speed_pre_sel", "sim/autopilot/vertical_speed_pre_sel", "Autopilot vertical speed, at pre-sel VSI.", 2, 0, 0},  // 591
    {"cmnd_altitude_hold", "sim/autopilot/altitude_hold", "Autopilot altitude select or hold.", 2, 0, 0},  // 592
    {"cmnd_altitude_arm", "sim/autopilot/altitude_arm", "Autopilot: altitude arm.", 2, 0, 0},  // 593
    {"cmnd_vnav", "sim/autopilot/vnav", "Autopilot VNAV.", 2, 0, 0},  // 594
    {"cmnd_FMS", "sim/autopilot/FMS", "Autopilot: FMS.", 2, 0, 0},  // 595
    {"cmnd_glide_slope", "sim/autopilot/glide_slope", "Autopilot glideslope.", 2, 0, 0},  // 596
    {"cmnd_back_course", "sim/autopilot/back_course", "Autopilot: back course.", 2, 0, 0},  // 597
    {"cmnd_approach", "sim/autopilot/approach", "Autopilot: approach.", 2, 0, 0},  // 598
    {"cmnd_take_off_go_around", "sim/autopilot/take_off_go_around", "Autopilot take-off go-around.", 2, 0, 0},  // 599
    {"cmnd_reentry", "sim/autopilot/reentry", "Autopilot re-entry.", 2, 0, 0},  // 600
    {"cmnd_terrain_following", "sim/autopilot/terrain_following", "Autopilot terrain-mode following.", 2, 0, 0},  // 601
    {"cmnd_airspeed_down", "sim/autopilot/airspeed_down", "Autopilot: airspeed down.", 2, 0, 0},  // 602
    {"cmnd_airspeed_up", "sim/autopilot/airspeed_up", "Autopilot: airspeed up.", 2, 0, 0},  // 603
    {"cmnd_airspeed_sync", "sim/autopilot/airspeed_sync", "Autopilot: airspeed sync.", 2, 0, 0},  // 604
    {"cmnd_heading_down", "sim/autopilot/heading_down", "Autopilot: heading down.", 2, 0, 0},  // 605
    {"cmnd_heading_up", "sim/autopilot/heading_up", "Autopilot: heading up.", 2, 0, 0},  // 606
    {"cmnd_heading_sync", "sim/autopilot/heading_sync", "Autopilot: heading sync.", 2, 0, 0},  // 607
    {"cmnd_vertical_speed_down", "sim/autopilot/vertical_speed_down", "Autopilot: vertical speed down.", 2, 0, 0},  // 608
    {"cmnd_vertical_speed_up", "sim/autopilot/vertical_speed_up", "Autopilot: vertical speed up.", 2, 0, 0},  // 609
    {"cmnd_vertical_speed_sync", "sim/autopilot/vertical_speed_sync", "Autopilot: vertical speed sync.", 2, 0, 0},  // 610
    {"cmnd_altitude_down", "sim/autopilot/altitude_down", "Autopilot: altitude down.", 2, 0, 0},  // 611
    {"cmnd_altitude_up", "sim/autopilot/altitude_up", "Autopilot: altitude up.", 2, 0, 0},  // 612
    {"cmnd_altitude_sync", "sim/autopilot/altitude_sync", "Autopilot: altitude sync.", 2, 0, 0},  // 613
    {"cmnd_nose_down", "sim/autopilot/nose_down", "Autopilot: nose down.", 2, 0, 0},  // 614
    {"cmnd_nose_up", "sim/autopilot/nose_up", "Autopilot: nose up.", 2, 0, 0},  // 615
    {"cmnd_nose_down_pitch_mode", "sim/autopilot/nose_down_pitch_mode", "Autopilot: nose down pitch mode.", 2, 0, 0},  // 616
    {"cmnd_nose_up_pitch_mode", "sim/autopilot/nose_up_pitch_mode", "Autopilot: nose up pitch mode.", 2, 0, 0},  // 617
    {"cmnd_override_left", "sim/autopilot/override_left", "Autopilot: override left.", 2, 0, 0},  // 618
    {"cmnd_override_right", "sim/autopilot/override_right", "Autopilot: override right.", 2, 0, 0},  // 619
    {"cmnd_override_up", "sim/autopilot/override_up", "Autopilot: override up.", 2, 0, 0},  // 620
    {"cmnd_override_down", "sim/autopilot/override_down", "Autopilot: override down.", 2, 0, 0},  // 621
    {"cmnd_bank_limit_toggle", "sim/autopilot/bank_limit_toggle", "Autopilot: bank limit toggle.", 2, 0, 0},  // 622
    {"cmnd_soft_ride_toggle", "sim/autopilot/soft_ride_toggle", "Autopilot: soft ride toggle.", 2, 0, 0},  // 623
    {"cmnd_listen_g430_1", "sim/autopilot/listen_g430_1", "Autopilot: listen g430 1.", 2, 0, 0},  // 624
    {"cmnd_listen_g430_2", "sim/autopilot/listen_g430_2", "Autopilot: listen g430 2.", 2, 0, 0},  // 625
    {"cmnd_test_auto_annunciators", "sim/autopilot/test_auto_annunciators", "Autopilot: test auto annunciators.", 2, 0, 0},  // 626
    {"cmnd_set_ott_seldisp_ALT_VVI_vvi", "sim/autopilot/set_ott_seldisp_ALT_VVI_vvi", "Autopilot: set OTT selector display altitude VVI VVI.", 2, 0, 0},  // 627
    {"cmnd_set_ott_seldisp_ALT_VVI_alt", "sim/autopilot/set_ott_seldisp_ALT_VVI_alt", "Autopilot: set OTT selector display altitude VVI altitude.", 2, 0, 0},  // 628
    {"cmnd_obs1_down", "sim/radios/obs1_down", "Radios: OBS 1 down.", 2, 0, 0},  // 629
    {"cmnd_obs1_up", "sim/radios/obs1_up", "Radios: OBS 1 up.", 2, 0, 0},  // 630
    {"cmnd_obs2_down", "sim/radios/obs2_down", "Radios: OBS 2 down.", 2, 0, 0},  // 631
    {"cmnd_obs2_up", "sim/radios/obs2_up", "Radios: OBS 2 up.", 2, 0, 0},  // 632
    {"cmnd_obs_HSI_down", "sim/radios/obs_HSI_down", "Radios: OBS HSI down.", 2, 0, 0},  // 633
    {"cmnd_obs_HSI_up", "sim/radios/obs_HSI_up", "Radios: OBS HSI up.", 2, 0, 0},  // 634
    {"cmnd_RMI_L_tog", "sim/radios/RMI_L_tog", "Radios: RMI L toggle.", 2, 0, 0},  // 635
    {"cmnd_RMI_R_tog", "sim/radios/RMI_R_tog", "Radios: RMI R toggle.", 2, 0, 0},  // 636
    {"cmnd_copilot_obs1_down", "sim/radios/copilot_obs1_down", "Radios: copilot OBS 1 down.", 2, 0, 0},  // 637
    {"cmnd_copilot_obs1_up", "sim/radios/copilot_obs1_up", "Radios: copilot OBS 1 up.", 2, 0, 0},  // 638
    {"cmnd_copilot_obs2_down", "sim/radios/copilot_obs2_down", "Radios: copilot OBS 2 down.", 2, 0, 0},  // 639
    {"cmnd_copilot_obs2_up", "sim/radios/copilot_obs2_up", "Radios: copilot OBS 2 up.", 2, 0, 0},  // 640
    {"cmnd_copilot_obs_HSI_down", "sim/radios/copilot_obs_HSI_down", "Radios: copilot OBS HSI down.", 2, 0, 0},  // 641
    {"cmnd_copilot_obs_HSI_up", "sim/radios/copilot_obs_HSI_up", "Radios: copilot OBS HSI up.", 2, 0, 0},  // 642
    {"cmnd_copilot_RMI_L_tog_cop", "sim/radios/copilot_RMI_L_tog_cop", "Radios: copilot RMI L toggle copilot.", 2, 0, 0},  // 643
    {"cmnd_copilot_RMI_R_tog_cop", "sim/radios/copilot_RMI_R_tog_cop", "Radios: copilot RMI R toggle copilot.", 2, 0, 0},  // 644
    {"cmnd_nav1_standy_flip", "sim/radios/nav1_standy_flip", "Radios: NAV 1 standby flip.", 2, 57, 4},  // 645
    {"cmnd_nav2_standy_flip", "sim/radios/nav2_standy_flip", "Radios: NAV 2 standby flip.", 2, 48, 4},  // 646
    {"cmnd_com1_standy_flip", "sim/radios/com1_standy_flip", "Radios: COM 1 standby flip.", 2, 177, 4},  // 647
    {"cmnd_com2_standy_flip", "sim/radios/com2_standy_flip", "Radios: COM 2 standby flip.", 2, 176, 4},  // 648
    {"cmnd_adf1_standy_flip", "sim/radios/adf1_standy_flip", "Radios: ADF 1 standby flip.", 2, 0, 0},  // 649
    {"cmnd_adf2_standy_flip", "sim/radios/adf2_standy_flip", "Radios: ADF 2 standby flip.", 2, 0, 0},  // 650
    {"cmnd_dme_standby_flip", "sim/radios/dme_standby_flip", "Radios: DME standby flip.", 2, 0, 0},  // 651
    {"cmnd_actv_com1_coarse_down", "sim/radios/actv_com1_coarse_down", "Radios: active COM 1 coarse down.", 2, 0, 0},  // 652
    {"cmnd_actv_com1_coarse_up", "sim/radios/actv_com1_coarse_up", "Radios: active COM 1 coarse up.", 2, 0, 0},  // 653
    {"cmnd_actv_com1_fine_down", "sim/radios/actv_com1_fine_down", "Radios: active COM 1 fine down.", 2, 0, 0},  // 654
    {"cmnd_actv_com1_fine_up", "sim/radios/actv_com1_fine_up", "Radios: active COM 1 fine up.", 2, 0, 0},  // 655
    {"cmnd_actv_nav1_coarse_down", "sim/radios/actv_nav1_coarse_down", "Radios: active NAV 1 coarse down.", 2, 0, 0},  // 656
    {"cmnd_actv_nav1_coarse_up", "sim/radios/actv_nav1_coarse_up", "Radios: active NAV 1 coarse up.", 2, 0, 0},  // 657
    {"cmnd_actv_nav1_fine_down", "sim/radios/actv_nav1_fine_down", "Radios: active NAV 1 fine down.", 2, 0, 0},  // 658
    {"cmnd_actv_nav1_fine_up", "sim/radios/actv_nav1_fine_up", "Radios: active NAV 1 fine up.", 2, 0, 0},  // 659
    {"cmnd_actv_adf1_hundreds_down", "sim/radios/actv_adf1_hundreds_down", "Radios: active ADF 1 hundreds down.", 2, 0, 0},  // 660
    {"cmnd_actv_adf1_hundreds_up", "sim/radios/actv_adf1_hundreds_up", "Radios: active ADF 1 hundreds up.", 2, 0, 0},  // 661
    {"cmnd_actv_adf1_tens_down", "sim/radios/actv_adf1_tens_down", "Radios: active ADF 1 tens down.", 2, 0, 0},  // 662
    {"cmnd_actv_adf1_tens_up", "sim/radios/actv_adf1_tens_up", "Radios: active ADF 1 tens up.", 2, 0, 0},  // 663
    {"cmnd_actv_adf1_ones_down", "sim/radios/actv_adf1_ones_down", "Radios: active ADF 1 ones down.", 2, 0, 0},  // 664
    {"cmnd_actv_adf1_ones_up", "sim/radios/actv_adf1_ones_up", "Radios: active ADF 1 ones up.", 2, 0, 0},  // 665
    {"cmnd_actv_adf2_hundreds_down", "sim/radios/actv_adf2_hundreds_down", "Radios: active ADF 2 hundreds down.", 2, 0, 0},  // 666
    {"cmnd_actv_com2_coarse_down", "sim/radios/actv_com2_coarse_down", "Radios: active COM 2 coarse down.", 2, 0, 0},  // 667
    {"cmnd_actv_com2_coarse_up", "sim/radios/actv_com2_coarse_up", "Radios: active COM 2 coarse up.", 2, 0, 0},  // 668
    {"cmnd_actv_com2_fine_down", "sim/radios/actv_com2_fine_down", "Radios: active COM 2 fine down.", 2, 0, 0},  // 669
    {"cmnd_actv_com2_fine_up", "sim/radios/actv_com2_fine_up", "Radios: active COM 2 fine up.", 2, 0, 0},  // 670
    {"cmnd_actv_nav2_coarse_down", "sim/radios/actv_nav2_coarse_down", "Radios: active NAV 2 coarse down.", 2, 0, 0},  // 671
    {"cmnd_actv_nav2_coarse_up", "sim/radios/actv_nav2_coarse_up", "Radios: active NAV 2 coarse up.", 2, 0, 0},  // 672
    {"cmnd_actv_nav2_fine_down", "sim/radios/actv_nav2_fine_down", "Radios: active NAV 2 fine down.", 2, 0, 0},  // 673
    {"cmnd_actv_nav2_fine_up", "sim/radios/actv_nav2_fine_up", "Radios: active NAV 2 fine up.", 2, 0, 0},  // 674
    {"cmnd_actv_adf2_hundreds_up", "sim/radios/actv_adf2_hundreds_up", "Radios: active ADF 2 hundreds up.", 2, 0, 0},  // 675
    {"cmnd_actv_adf2_tens_down", "sim/radios/actv_adf2_tens_down", "Radios: active ADF 2 tens down.", 2, 0, 0},  // 676
    {"cmnd_actv_adf2_tens_up", "sim/radios/actv_adf2_tens_up", "Radios: active ADF 2 tens up.", 2, 0, 0},  // 677
    {"cmnd_actv_adf2_ones_down", "sim/radios/actv_adf2_ones_down", "Radios: active ADF 2 ones down.", 2, 0, 0},  // 678
    {"cmnd_actv_adf2_ones_up", "sim/radios/actv_adf2_ones_up", "Radios: active ADF 2 ones up.", 2, 0, 0},  // 679
    {"cmnd_stby_com1_coarse_down", "sim/radios/stby_com1_coarse_down", "Radios: standby COM 1 coarse down.", 2, 0, 0},  // 680
    {"cmnd_stby_com1_coarse_up", "sim/radios/stby_com1_coarse_up", "Radios: standby COM 1 coarse up.", 2, 0, 0},  // 681
    {"cmnd_stby_com1_fine_down", "sim/radios/stby_com1_fine_down", "Radios: standby COM 1 fine down.", 2, 0, 0},  // 682
    {"cmnd_stby_com1_fine_up", "sim/radios/stby_com1_fine_up", "Radios: standby COM 1 fine up.", 2, 0, 0},  // 683
    {"cmnd_stby_nav1_coarse_down", "sim/radios/stby_nav1_coarse_down", "Radios: standby NAV 1 coarse down.", 2, 0, 0},  // 684
    {"cmnd_stby_nav1_coarse_up", "sim/radios/stby_nav1_coarse_up", "Radios: standby NAV 1 coarse up.", 2, 0, 0},  // 685
    {"cmnd_stby_nav1_fine_down", "sim/radios/stby_nav1_fine_down", "Radios: standby NAV 1 fine down.", 2, 0, 0},  // 686
    {"cmnd_stby_nav1_fine_up", "sim/radios/stby_nav1_fine_up", "Radios: standby NAV 1 fine up.", 2, 0, 0},  // 687
    {"cmnd_stby_adf1_hundreds_down", "sim/radios/stby_adf1_hundreds_down", "Radios: standby ADF 1 hundreds down.", 2, 0, 0},  // 688
    {"cmnd_stby_adf1_hundreds_up", "sim/radios/stby_adf1_hundreds_up", "Radios: standby ADF 1 hundreds up.", 2, 0, 0},  // 689
    {"cmnd_stby_adf1_tens_down", "sim/radios/stby_adf1_tens_down", "Radios: standby ADF 1 tens down.", 2, 0, 0},  // 690
    {"cmnd_stby_adf1_tens_up", "sim/radios/stby_adf1_tens_up", "Radios: standby ADF 1 tens up.", 2, 0, 0},  // 691
    {"cmnd_stby_adf1_ones_down", "sim/radios/stby_adf1_ones_down", "Radios: standby ADF 1 ones down.", 2, 0, 0},  // 692
    {"cmnd_stby_adf1_ones_up", "sim/radios/stby_adf1_ones_up", "Radios: standby ADF 1 ones up.", 2, 0, 0},  // 693
    {"cmnd_stby_com2_coarse_down", "sim/radios/stby_com2_coarse_down", "Radios: standby COM 2 coarse down.", 2, 0, 0},  // 694
    {"cmnd_stby_com2_coarse_up", "sim/radios/stby_com2_coarse_up", "Radios: standby COM 2 coarse up.", 2, 0, 0},  // 695
    {"cmnd_stby_com2_fine_down", "sim/radios/stby_com2_fine_down", "Radios: standby COM 2 fine down.", 2, 0, 0},  // 696
    {"cmnd_stby_com2_fine_up", "sim/radios/stby_com2_fine_up", "Radios: standby COM 2 fine up.", 2, 0, 0},  // 697
    {"cmnd_stby_nav2_coarse_down", "sim/radios/stby_nav2_coarse_down", "Radios: standby NAV 2 coarse down.", 2, 0, 0},  // 698
    {"cmnd_stby_nav2_coarse_up", "sim/radios/stby_nav2_coarse_up", "Radios: standby NAV 2 coarse up.", 2, 0, 0},  // 699
    {"cmnd_stby_nav2_fine_down", "sim/radios/stby_nav2_fine_down", "Radios: standby NAV 2 fine down.", 2, 0, 0},  // 700
    {"cmnd_stby_nav2_fine_up", "sim/radios/stby_nav2_fine_up", "Radios: standby NAV 2 fine up.", 2, 0, 0},  // 701
    {"cmnd_stby_adf2_hundreds_down", "sim/radios/stby_adf2_hundreds_down", "Radios: standby ADF 2 hundreds down.", 2, 0, 0},  // 702
    {"cmnd_stby_adf2_hundreds_up", "sim/radios/stby_adf2_hundreds_up", "Radios: standby ADF 2 hundreds up.", 2, 0, 0},  // 703
    {"cmnd_stby_adf2_tens_down", "sim/radios/stby_adf2_tens_down", "Radios: standby ADF 2 tens down.", 2, 0, 0},  // 704
    {"cmnd_stby_adf2_tens_up", "sim/radios/stby_adf2_tens_up", "Radios: standby ADF 2 tens up.", 2, 0, 0},  // 705
    {"cmnd_stby_adf2_ones_down", "sim/radios/stby_adf2_ones_down", "Radios: standby ADF 2 ones down.", 2, 0, 0},  // 706
    {"cmnd_stby_adf2_ones_up", "sim/radios/stby_adf2_ones_up", "Radios: standby ADF 2 ones up.", 2, 0, 0},  // 707
    {"cmnd_transponder_ident", "sim/transponder/transponder_ident", "Transponder: transponder ident.", 2, 0, 0},  // 708
    {"cmnd_transponder_off", "sim/transponder/transponder_off", "Transponder: transponder off.", 2, 0, 0},  // 709
    {"cmnd_transponder_standby", "sim/transponder/transponder_standby", "Transponder: transponder standby.", 2, 0, 0},  // 710
    {"cmnd_transponder_on", "sim/transponder/transponder_on", "Transponder: transponder on.", 2, 0, 0},  // 711
    {"cmnd_transponder_alt", "sim/transponder/transponder_alt", "Transponder: transponder altitude.", 2, 0, 0},  // 712
    {"cmnd_transponder_test", "sim/transponder/transponder_test", "Transponder: transponder test.", 2, 0, 0},  // 713
    {"cmnd_transponder_ground", "sim/transponder/transponder_ground", "Transponder: transponder ground.", 2, 0, 0},  // 714
    {"cmnd_transponder_thousands_down", "sim/transponder/transponder_thousands_down", "Transponder: transponder thousands down.", 2, 0, 0},  // 715
    {"cmnd_transponder_thousands_up", "sim/transponder/transponder_thousands_up", "Transponder: transponder thousands up.", 2, 0, 0},  // 716
    {"cmnd_transponder_hundreds_down", "sim/transponder/transponder_hundreds_down", "Transponder: transponder hundreds down.", 2, 0, 0},  // 717
    {"cmnd_transponder_hundreds_up", "sim/transponder/transponder_hundreds_up", "Transponder: transponder hundreds up.", 2, 0, 0},  // 718
    {"cmnd_transponder_tens_down", "sim/transponder/transponder_tens_down", "Transponder: transponder tens down.", 2, 0, 0},  // 719
    {"cmnd_transponder_tens_up", "sim/transponder/transponder_tens_up", "Transponder: transponder tens up.", 2, 0, 0},  // 720
    {"cmnd_transponder_ones_down", "sim/transponder/transponder_ones_down", "Transponder: transponder ones down.", 2, 0, 0},  // 721
    {"cmnd_transponder_ones_up", "sim/transponder/transponder_ones_up", "Transponder: transponder ones up.", 2, 0, 0},  // 722
    {"cmnd_select_audio_nav1", "sim/audio_panel/select_audio_nav1", "Audio panel: select audio NAV 1.", 2, 0, 0},  // 723
    {"cmnd_select_audio_nav2", "sim/audio_panel/select_audio_nav2", "Audio panel: select audio NAV 2.", 2, 0, 0},  // 724
    {"cmnd_select_audio_com1", "sim/audio_panel/select_audio_com1", "Audio panel: select audio COM 1.", 2, 0, 0},  // 725
    {"cmnd_select_audio_com2", "sim/audio_panel/select_audio_com2", "Audio panel: select audio COM 2.", 2, 0, 0},  // 726
    {"cmnd_select_audio_adf1", "sim/audio_panel/select_audio_adf1", "Audio panel: select audio ADF 1.", 2, 0, 0},  // 727
    {"cmnd_select_audio_adf2", "sim/audio_panel/select_audio_adf2", "Audio panel: select audio ADF 2.", 2, 0, 0},  // 728
    {"cmnd_mode_airport", "sim/GPS/mode_airport", "GPS: mode airport.", 2, 0, 0},  // 729
    {"cmnd_mode_VOR", "sim/GPS/mode_VOR", "GPS: mode VOR.", 2, 0, 0},  // 730
    {"cmnd_mode_NDB", "sim/GPS/mode_NDB", "GPS: mode NDB.", 2, 0, 0},  // 731
    {"cmnd_mode_waypoint", "sim/GPS/mode_waypoint", "GPS: mode waypoint.", 2, 0, 0},  // 732
    {"cmnd_fine_select_down", "sim/GPS/fine_select_down", "GPS: fine select down.", 2, 0, 0},  // 733
    {"cmnd_fine_select_up", "sim/GPS/fine_select_up", "GPS: fine select up.", 2, 0, 0},  // 734
    {"cmnd_coarse_select_down", "sim/GPS/coarse_select_down", "GPS: coarse select down.", 2, 0, 0},  // 735
    {"cmnd_coarse_select_up", "sim/GPS/coarse_select_up", "GPS: coarse select up.", 2, 0, 0},  // 736
    {"cmnd_g430n1_zoom_in", "sim/GPS/g430n1_zoom_in", "GPS: GPS 1 zoom in.", 2, 0, 0},  // 737
    {"cmnd_g430n1_zoom_out", "sim/GPS/g430n1_zoom_out", "GPS: GPS 1 zoom out.", 2, 0, 0},  // 738
    {"cmnd_g430n1_nav_com_tog", "sim/GPS/g430n1_nav_com_tog", "GPS: GPS 1 NAV COM toggle.", 2, 0, 0},  // 739
    {"cmnd_g430n1_cdi", "sim/GPS/g430n1_cdi", "GPS: GPS 1 cdi.", 2, 0, 0},  // 740
    {"cmnd_g430n1_obs", "sim/GPS/g430n1_obs", "GPS: GPS 1 OBS.", 2, 0, 0},  // 741
    {"cmnd_g430n1_msg", "sim/GPS/g430n1_msg", "GPS: GPS 1 msg.", 2, 0, 0},  // 742
    {"cmnd_g430n1_fpl", "sim/GPS/g430n1_fpl", "GPS: GPS 1 fpl.", 2, 0, 0},  // 743
    {"cmnd_g430n1_proc", "sim/GPS/g430n1_proc", "GPS: GPS 1 proc.", 2, 0, 0},  // 744
    {"cmnd_g430n1_direct", "sim/GPS/g430n1_direct", "GPS: GPS 1 direct.", 2, 0, 0},  // 745
    {"cmnd_g430n1_menu", "sim/GPS/g430n1_menu", "GPS: GPS 1 menu.", 2, 0, 0},  // 746
    {"cmnd_g430n1_clr", "sim/GPS/g430n1_clr", "GPS: GPS 1 clr.", 2, 0, 0},  // 747
    {"cmnd_g430n1_ent", "sim/GPS/g430n1_ent", "GPS: GPS 1 ent.", 2, 0, 0},  // 748
    {"cmnd_g430n1_com_ff", "sim/GPS/g430n1_com_ff", "GPS: GPS 1 COM fast forward.", 2, 0, 0},  // 749
    {"cmnd_g430n1_nav_ff", "sim/GPS/g430n1_nav_ff", "GPS: GPS 1 NAV fast forward.", 2, 0, 0},  // 750
    {"cmnd_g430n1_chapter_up", "sim/GPS/g430n1_chapter_up", "GPS: GPS 1 chapter up.", 2, 0, 0},  // 751
    {"cmnd_g430n1_chapter_dn", "sim/GPS/g430n1_chapter_dn", "GPS: GPS 1 chapter down.", 2, 0, 0},  // 752
    {"cmnd_g430n1_page_up", "sim/GPS/g430n1_page_up", "GPS: GPS 1 page up.", 2, 0, 0},  // 753
    {"cmnd_g430n1_page_dn", "sim/GPS/g430n1_page_dn", "GPS: GPS 1 page down.", 2, 0, 0},  // 754
    {"cmnd_g430n2_zoom_in", "sim/GPS/g430n2_zoom_in", "GPS: GPS 2 zoom in.", 2, 0, 0},  // 755
    {"cmnd_g430n2_zoom_out", "sim/GPS/g430n2_zoom_out", "GPS: GPS 2 zoom out.", 2, 0, 0},  // 756
    {"cmnd_g430n2_nav_com_tog", "sim/GPS/g430n2_nav_com_tog", "GPS: GPS 2 NAV COM toggle.", 2, 0, 0},  // 757
    {"cmnd_g430n2_cdi", "sim/GPS/g430n2_cdi", "GPS: GPS 2 cdi.", 2, 0, 0},  // 758
    {"cmnd_g430n2_obs", "sim/GPS/g430n2_obs", "GPS: GPS 2 OBS.", 2, 0, 0},  // 759
    {"cmnd_g430n2_msg", "sim/GPS/g430n2_msg", "GPS: GPS 2 msg.", 2, 0, 0},  // 760
    {"cmnd_g430n2_fpl", "sim/GPS/g430n2_fpl", "GPS: GPS 2 fpl.", 2, 0, 0},  // 761
    {"cmnd_g430n2_proc", "sim/GPS/g430n2_proc", "GPS: GPS 2 proc.", 2, 0, 0},  // 762
    {"cmnd_g430n2_direct", "sim/GPS/g430n2_direct", "GPS: GPS 2 direct.", 2, 0, 0},  // 763
    {"cmnd_g430n2_menu", "sim/GPS/g430n2_menu", "GPS: GPS 2 menu.", 2, 0, 0},  // 764
    {"cmnd_g430n2_clr", "sim/GPS/g430n2_clr", "GPS: GPS 2 clr.", 2, 0, 0},  // 765
    {"cmnd_g430n2_ent", "sim/GPS/g430n2_ent", "GPS: GPS 2 ent.", 2, 0, 0},  // 766
    {"cmnd_g430n2_com_ff", "sim/GPS/g430n2_com_ff", "GPS: GPS 2 COM fast forward.", 2, 0, 0},  // 767
    {"cmnd_g430n2_nav_ff", "sim/GPS/g430n2_nav_ff", "GPS: GPS 2 NAV fast forward.", 2, 0, 0},  // 768
    {"cmnd_g430n2_chapter_up", "sim/GPS/g430n2_chapter_up", "GPS: GPS 2 chapter up.", 2, 0, 0},  // 769
    {"cmnd_g430n2_chapter_dn", "sim/GPS/g430n2_chapter_dn", "GPS: GPS 2 chapter down.", 2, 0, 0},  // 770
    {"cmnd_g430n2_page_up", "sim/GPS/g430n2_page_up", "GPS: GPS 2 page up.", 2, 0, 0},  // 771
    {"cmnd_g430n2_page_dn", "sim/GPS/g430n2_page_dn", "GPS: GPS 2 page down.", 2, 0, 0},  // 772
    {"cmnd_ls_1l", "sim/FMS/ls_1l", "FMS: line select 1 left.", 2, 0, 0},  // 773
    {"cmnd_ls_2l", "sim/FMS/ls_2l", "FMS: line select 2 left.", 2, 0, 0},  // 774
    {"cmnd_ls_3l", "sim/FMS/ls_3l", "FMS: line select 3 left.", 2, 0, 0},  // 775
    {"cmnd_ls_4l", "sim/FMS/ls_4l", "FMS: line select 4 left.", 2, 0, 0},  // 776
    {"cmnd_ls_5l", "sim/FMS/ls_5l", "FMS: line select 5 left.", 2, 0, 0},  // 777
    {"cmnd_ls_1r", "sim/FMS/ls_1r", "FMS: line select 1 right.", 2, 0, 0},  // 778
    {"cmnd_ls_2r", "sim/FMS/ls_2r", "FMS: line select 2 right.", 2, 0, 0},  // 779
    {"cmnd_ls_3r", "sim/FMS/ls_3r", "FMS: line select 3 right.", 2, 0, 0},  // 780
    {"cmnd_ls_4r", "sim/FMS/ls_4r", "FMS: line select 4 right.", 2, 0, 0},  // 781
    {"cmnd_ls_5r", "sim/FMS/ls_5r", "FMS: line select 5 right.", 2, 0, 0},  // 782
    {"cmnd_init", "sim/FMS/init", "FMS: init.", 2, 0, 0},  // 783
    {"cmnd_prev", "sim/FMS/prev", "FMS: prev.", 2, 0, 0},  // 784
    {"cmnd_next", "sim/FMS/next", "FMS: next.", 2, 0, 0},  // 785
    {"cmnd_clear", "sim/FMS/clear", "FMS: clear.", 2, 0, 0},  // 786
    {"cmnd_direct", "sim/FMS/direct", "FMS: direct.", 2, 0, 0},  // 787
    {"cmnd_sign", "sim/FMS/sign", "FMS: sign.", 2, 0, 0},  // 788
    {"cmnd_type_apt", "sim/FMS/type_apt", "FMS: type airport.", 2, 0, 0},  // 789
    {"cmnd_type_vor", "sim/FMS/type_vor", "FMS: type VOR.", 2, 0, 0},  // 790
    {"cmnd_type_ndb", "sim/FMS/type_ndb", "FMS: type NDB.", 2, 0, 0},  // 791
    {"cmnd_type_fix", "sim/FMS/type_fix", "FMS: type fix.", 2, 0, 0},  // 792
    {"cmnd_type_latlon", "sim/FMS/type_latlon", "FMS: type latlon.", 2, 0, 0},  // 793
    {"cmnd_key_0", "sim/FMS/key_0", "FMS: key 0.", 2, 0, 0},  // 794
    {"cmnd_key_1", "sim/FMS/key_1", "FMS: key 1.", 2, 0, 0},  // 795
    {"cmnd_key_2", "sim/FMS/key_2", "FMS: key 2.", 2, 0, 0},  // 796
    {"cmnd_key_3", "sim/FMS/key_3", "FMS: key 3.", 2, 0, 0},  // 797
    {"cmnd_key_4", "sim/FMS/key_4", "FMS: key 4.", 2, 0, 0},  // 798
    {"cmnd_key_5", "sim/FMS/key_5", "FMS: key 5.", 2, 0, 0},  // 799
    {"cmnd_key_6", "sim/FMS/key_6", "FMS: key 6.", 2, 0, 0},  // 800
    {"cmnd_key_7", "sim/FMS/key_7", "FMS: key 7.", 2, 0, 0},  // 801
    {"cmnd_key_8", "sim/FMS/key_8", "FMS: key 8.", 2, 0, 0},  // 802
    {"cmnd_key_9", "sim/FMS/key_9", "FMS: key 9.", 2, 0, 0},  // 803
    {"cmnd_key_A", "sim/FMS/key_A", "FMS: key A.", 2, 0, 0},  // 804
    {"cmnd_key_B", "sim/FMS/key_B", "FMS: key B.", 2, 0, 0},  // 805
    {"cmnd_key_C", "sim/FMS/key_C", "FMS: key C.", 2, 0, 0},  // 806
    {"cmnd_key_D", "sim/FMS/key_D", "FMS: key D.", 2, 0, 0},  // 807
    {"cmnd_key_E", "sim/FMS/key_E", "FMS: key E.", 2, 0, 0},  // 808
    {"cmnd_key_F", "sim/FMS/key_F", "FMS: key F.", 2, 0, 0},  // 809
    {"cmnd_key_G", "sim/FMS/key_G", "FMS: key G.", 2, 0, 0},  // 810
    {"cmnd_key_H", "sim/FMS/key_H", "FMS: key H.", 2, 0, 0},  // 811
    {"cmnd_key_I", "sim/FMS/key_I", "FMS: key I.", 2, 0, 0},  // 812
    {"cmnd_key_J", "sim/FMS/key_J", "FMS: key J.", 2, 0, 0},  // 813
    {"cmnd_key_K", "sim/FMS/key_K", "FMS: key K.", 2, 0, 0},  // 814
    {"cmnd_key_L", "sim/FMS/key_L", "FMS: key L.", 2, 0, 0},  // 815
    {"cmnd_key_M", "sim/FMS/key_M", "FMS: key M.", 2, 0, 0},  // 816
    {"cmnd_key_N", "sim/FMS/key_N", "FMS: key N.", 2, 0, 0},  // 817
    {"cmnd_key_O", "sim/FMS/key_O", "FMS: key O.", 2, 0, 0},  // 818
    {"cmnd_key_P", "sim/FMS/key_P", "FMS: key P.", 2, 0, 0},  // 819
    {"cmnd_key_Q", "sim/FMS/key_Q", "FMS: key Q.", 2, 0, 0},  // 820
    {"cmnd_key_R", "sim/FMS/key_R", "FMS: key R.", 2, 0, 0},  // 821
    {"cmnd_key_S", "sim/FMS/key_S", "FMS: key S.", 2, 0, 0},  // 822
    {"cmnd_key_T", "sim/FMS/key_T", "FMS: key T.", 2, 0, 0},  // 823
    {"cmnd_key_U", "sim/FMS/key_U", "FMS: key U.", 2, 0, 0},  // 824
    {"cmnd_key_V", "sim/FMS/key_V", "FMS: key V.", 2, 0, 0},  // 825
    {"cmnd_key_W", "sim/FMS/key_W", "FMS: key W.", 2, 0, 0},  // 826
    {"cmnd_key_X", "sim/FMS/key_X", "FMS: key X.", 2, 0, 0},  // 827
    {"cmnd_key_Y", "sim/FMS/key_Y", "FMS: key Y.", 2, 0, 0},  // 828
    {"cmnd_key_Z", "sim/FMS/key_Z", "FMS: key Z.", 2, 0, 0},  // 829
    {"cmnd_key_back", "sim/FMS/key_back", "FMS: key back.", 2, 0, 0},  // 830
    {"cmnd_key_space", "sim/FMS/key_space", "FMS: key space.", 2, 0, 0},  // 831
    {"cmnd_key_load", "sim/FMS/key_load", "FMS: key load.", 2, 0, 0},  // 832
    {"cmnd_key_save", "sim/FMS/key_save", "FMS: key save.", 2, 0, 0},  // 833
    {"cmnd_fix_next", "sim/FMS/fix_next", "FMS: fix next.", 2, 0, 0},  // 834
    {"cmnd_fix_prev", "sim/FMS/fix_prev", "FMS: fix prev.", 2, 0, 0},  // 835
    {"cmnd_pause_toggle", "sim/operation/pause_toggle", "Operation: pause toggle.", 3, 80, 0},  // 836
    {"cmnd_freeze_toggle", "sim/operation/freeze_toggle", "Operation: freeze toggle.", 2, 0, 0},  // 837
    {"cmnd_ground_speed_change", "sim/operation/ground_speed_change", "Operation: ground speed change.", 3, 84, 2},  // 838
    {"cmnd_flightmodel_speed_change", "sim/operation/flightmodel_speed_change", "Operation: flightmodel speed change.", 3, 84, 4},  // 839
    {"cmnd_load_situation_1", "sim/operation/load_situation_1", "Operation: load situation 1.", 3, 0, 0},  // 840
    {"cmnd_load_situation_2", "sim/operation/load_situation_2", "Operation: load situation 2.", 3, 0, 0},  // 841
    {"cmnd_load_situation_3", "sim/operation/load_situation_3", "Operation: load situation 3.", 3, 0, 0},  // 842
    {"cmnd_gen_lft", "sim/general/left", "General: left.", 3, 37, 0},  // 843
    {"cmnd_gen_rgt", "sim/general/right", "General: right.", 3, 39, 0},  // 844
    {"cmnd_gen_up", "sim/general/up", "General: up.", 3, 38, 0},  // 845
    {"cmnd_gen_dn", "sim/general/down", "General: down.", 3, 40, 0},  // 846
    {"cmnd_gen_for", "sim/general/forward", "General: forward.", 3, 185, 0},  // 847
    {"cmnd_gen_aft", "sim/general/backward", "General: backward.", 3, 183, 0},  // 848
    {"cmnd_gen_zoom_in", "sim/general/zoom_in", "General: zoom in.", 3, 176, 0},  // 849
    {"cmnd_gen_zoom_out", "sim/general/zoom_out", "General: zoom out.", 3, 177, 0},  // 850
    {"cmnd_gen_LFT", "sim/general/left_fast", "General: left fast.", 3, 37, 1},  // 851
    {"cmnd_gen_RGT", "sim/general/right_fast", "General: right fast.", 3, 39, 1},  // 852
    {"cmnd_gen_UP", "sim/general/up_fast", "General: up fast.", 3, 38, 1},  // 853
    {"cmnd_gen_DN", "sim/general/down_fast", "General: down fast.", 3, 40, 1},  // 854
    {"cmnd_gen_FOR", "sim/general/forward_fast", "General: forward fast.", 3, 185, 1},  // 855
    {"cmnd_gen_AFT", "sim/general/backward_fast", "General: backward fast.", 3, 183, 1},  // 856
    {"cmnd_gen_ZOOM_IN", "sim/general/zoom_in_fast", "General: zoom in fast.", 3, 176, 1},  // 857
    {"cmnd_gen_ZOOM_OUT", "sim/general/zoom_out_fast", "General: zoom out fast.", 3, 177, 1},  // 858
    {"cmnd_v_rot_up", "sim/general/rot_up", "General: rot up.", 3, 82, 0},  // 859
    {"cmnd_v_rot_dn", "sim/general/rot_down", "General: rot down.", 3, 70, 0},  // 860
    {"cmnd_v_rot_lft", "sim/general/rot_left", "General: rot left.", 3, 81, 0},  // 861
    {"cmnd_v_rot_rgt", "sim/general/rot_right", "General: rot right.", 3, 69, 0},  // 862
    {"cmnd_v_rot_UP", "sim/general/rot_up_fast", "General: rot up fast.", 3, 82, 1},  // 863
    {"cmnd_v_rot_DN", "sim/general/rot_down_fast", "General: rot down fast.", 3, 70, 1},  // 864
    {"cmnd_v_rot_LFT", "sim/general/rot_left_fast", "General: rot left fast.", 3, 81, 1},  // 865
    {"cmnd_v_rot_RGT", "sim/general/rot_right_fast", "General: rot right fast.", 3, 69, 1},  // 866
    {"cmnd_show_current", "sim/map/show_current", "Map: show current.", 2, 0, 0},  // 867
    {"cmnd_show_low_enroute", "sim/map/show_low_enroute", "Map: show low enroute.", 2, 0, 0},  // 868
    {"cmnd_show_high_enroute", "sim/map/show_high_enroute", "Map: show high enroute.", 2, 0, 0},  // 869
    {"cmnd_show_sectional", "sim/map/show_sectional", "Map: show sectional.", 2, 0, 0},  // 870
    {"cmnd_show_textured", "sim/map/show_textured", "Map: show textured.", 2, 0, 0},  // 871
    {"cmnd_close_windows", "sim/operation/close_windows", "Operation: close windows.", 2, 0, 0},  // 872
    {"cmnd_time_down", "sim/operation/time_down", "Operation: time down.", 2, 75, 0},  // 873
    {"cmnd_time_up", "sim/operation/time_up", "Operation: time up.", 2, 76, 0},  // 874
    {"cmnd_time_down_lots", "sim/operation/time_down_lots", "Operation: time down lots.", 2, 75, 1},  // 875
    {"cmnd_time_up_lots", "sim/operation/time_up_lots", "Operation: time up lots.", 2, 76, 1},  // 876
    {"cmnd_date_down", "sim/operation/date_down", "Operation: date down.", 2, 0, 0},  // 877
    {"cmnd_date_up", "sim/operation/date_up", "Operation: date up.", 2, 0, 0},  // 878
    {"cmnd_contact_atc", "sim/operation/contact_atc", "Operation: contact ATC.", 3, 13, 0},  // 879
    {"cmnd_go_to_default", "sim/operation/go_to_default", "Operation: go to default.", 2, 0, 0},  // 880
    {"cmnd_reset_to_runway", "sim/operation/reset_to_runway", "Operation: reset to runway.", 3, 0, 0},  // 881
    {"cmnd_reset_flight", "sim/operation/reset_flight", "Operation: reset flight.", 3, 0, 0},  // 882
    {"cmnd_fail_now", "sim/operation/fail_system", "Operation: fail system.", 3, 70, 4},  // 883
    {"cmnd_fix_now", "sim/operation/fix_all_systems", "Operation: fix all systems.", 2, 0, 0},  // 884
    {"cmnd_show_instructions", "sim/operation/show_instructions", "Operation: show instructions.", 2, 0, 0},  // 885
    {"cmnd_text_file_toggle", "sim/operation/text_file_toggle", "Operation: text file toggle.", 2, 0, 0},  // 886
    {"cmnd_checklist_toggle", "sim/operation/checklist_toggle", "Operation: checklist toggle.", 2, 0, 0},  // 887
    {"cmnd_checklist_next", "sim/operation/checklist_next", "Operation: checklist next.", 2, 0, 0},  // 888
    {"cmnd_checklist_previous", "sim/operation/checklist_previous", "Operation: checklist previous.", 2, 0, 0},  // 889
    {"cmnd_cycle_dump", "sim/operation/cycle_dump", "Print out a cycle dump for this frame.", 2, 77, 1},  // 890
    {"cmnd_panelshot", "sim/operation/make_panel_previews", "Operation: make panel previews.", 2, 32, 7},  // 891
    {"cmnd_stab_deriv_heading", "sim/operation/stab_deriv_heading", "Operation: stab deriv heading.", 2, 0, 0},  // 892
    {"cmnd_stab_deriv_pitch", "sim/operation/stab_deriv_pitch", "Operation: stab deriv pitch.", 2, 0, 0},  // 893
    {"cmnd_create_snap_marker", "sim/operation/create_snap_marker", "Operation: create snap marker.", 2, 88, 4},  // 894
    {"cmnd_test_data_ref", "sim/operation/test_data_ref", "Operation: test data reference.", 2, 183, 4},  // 895
    {"cmnd_slider_01", "sim/operation/slider_01", "Operation: slider 01.", 2, 112, 1},  // 896
    {"cmnd_slider_02", "sim/operation/slider_02", "Operation: slider 02.", 2, 113, 1},  // 897
    {"cmnd_slider_03", "sim/operation/slider_03", "Operation: slider 03.", 2, 114, 1},  // 898
    {"cmnd_slider_04", "sim/operation/slider_04", "Operation: slider 04.", 2, 115, 1},  // 899
    {"cmnd_slider_05", "sim/operation/slider_05", "Operation: slider 05.", 2, 116, 1},  // 900
    {"cmnd_slider_06", "sim/operation/slider_06", "Operation: slider 06.", 2, 117, 1},  // 901
    {"cmnd_slider_07", "sim/operation/slider_07", "Operation: slider 07.", 2, 118, 1},  // 902
    {"cmnd_slider_08", "sim/operation/slider_08", "Operation: slider 08.", 2, 119, 1},  // 903
    {"cmnd_slider_09", "sim/operation/slider_09", "Operation: slider 09.", 2, 120, 1},  // 904
    {"cmnd_slider_10", "sim/operation/slider_10", "Operation: slider 10.", 2, 121, 1},  // 905
    {"cmnd_slider_11", "sim/operation/slider_11", "Operation: slider 11.", 2, 122, 1},  // 906
    {"cmnd_slider_12", "sim/operation/slider_12", "Operation: slider 12.", 2, 123, 1},  // 907
    {"cmnd_slider_13", "sim/operation/slider_13", "Operation: slider 13.", 2, 124, 1},  // 908
    {"cmnd_slider_14", "sim/operation/slider_14", "Operation: slider 14.", 2, 125, 1},  // 909
    {"cmnd_slider_15", "sim/operation/slider_15", "Operation: slider 15.", 2, 126, 1},  // 910
    {"cmnd_slider_16", "sim/operation/slider_16", "Operation: slider 16.", 2, 127, 1},  // 911
    {"cmnd_slider_17", "sim/operation/slider_17", "Operation: slider 17.", 2, 0, 0},  // 912
    {"cmnd_slider_18", "sim/operation/slider_18", "Operation: slider 18.", 2, 0, 0},  // 913
    {"cmnd_slider_19", "sim/operation/slider_19", "Operation: slider 19.", 2, 0, 0},  // 914
    {"cmnd_slider_20", "sim/operation/slider_20", "Operation: slider 20.", 2, 0, 0},  // 915
    {"cmnd_slider_21", "sim/operation/slider_21", "Operation: slider 21.", 2, 0, 0},  // 916
    {"cmnd_slider_22", "sim/operation/slider_22", "Operation: slider 22.", 2, 0, 0},  // 917
    {"cmnd_slider_23", "sim/operation/slider_23", "Operation: slider 23.", 2, 0, 0},  // 918
    {"cmnd_slider_24", "sim/operation/slider_24", "Operation: slider 24.", 2, 0, 0},  // 919
    {"cmnd_dev_console", "sim/operation/dev_console", "Toggle dev console.", 2, 0, 0},  // 920
    {"cmnd_action", "sim/general/action", "General: action.", 2, 32, 0},  // 921
    {"cmnd_replay_toggle", "sim/replay/replay_toggle", "Replay mode: replay toggle.", 3, 82, 4},  // 922
    {"rep_begin", "sim/replay/rep_begin", "Replay mode: begin.", 2, 0, 0},  // 923
    {"rep_play_frev", "sim/replay/rep_play_fr", "Replay mode: play fast reverse.", 2, 0, 0},  // 924
    {"rep_play_rrev", "sim/replay/rep_play_rr", "Replay mode: play reverse.", 2, 0, 0},  // 925
    {"rep_play_srev", "sim/replay/rep_play_sr", "Replay mode: play slow reverse.", 2, 0, 0},  // 926
    {"rep_pause", "sim/replay/rep_pause", "Replay mode: pause.", 2, 0, 0},  // 927
    {"rep_play_sfwd", "sim/replay/rep_play_sf", "Replay mode: play slow forward.", 2, 0, 0},  // 928
    {"rep_play_rfwd", "sim/replay/rep_play_rf", "Replay mode: play forward.", 2, 0, 0},  // 929
    {"rep_play_ffwd", "sim/replay/rep_play_ff", "Replay mode: play fast forward.", 2, 0, 0},  // 930
    {"rep_end", "sim/replay/rep_end", "Replay mode: end.", 2, 0, 0},  // 931
    {"rep_play_movie", "sim/replay/play_for_movie", "Replay mode: play for movie.", 2, 0, 0},  // 932
};

// The array takes its length from its rows, while other code relies on the separately declared
// count, so a row added or removed without changing that count stops the build here. Rows 0 to 932
// make 933. Only the number of rows is checked: two rows swapped, a path used twice or a wrong
// index in a trailing comment would still compile. With a repeated path, the registry would find
// only the lower index by name.
static_assert(std::size(default_commands) == default_command_count);
