#pragma once
// The instrument type table: the name of each of the 912 instrument types;
// a panel record's type number is its index, -1 marks an empty record.
#include <array>
#include <string>

inline constexpr int ins_enum_count = 912;
extern const std::array<const char*, ins_enum_count> ins_enum;

// Type numbers tested by name.
inline constexpr int inst_but_battery = 25;
inline constexpr int inst_but_inverter = 27;
inline constexpr int inst_but_generator = 71;
inline constexpr int inst_gen_trigger = 795;
inline constexpr int inst_gen_rotary = 796;
inline constexpr int inst_gen_rheostat = 797;
inline constexpr int inst_gen_radiofreq = 798;
inline constexpr int inst_gen_handle = 799;
inline constexpr int inst_gen_LED = 800;
inline constexpr int inst_gen_rolling = 801;
inline constexpr int inst_gen_needle = 802;
inline constexpr int inst_gen_pie = 803;
inline constexpr int inst_gen_tape = 804;
inline constexpr int inst_gen_rheostat_oneway = 875;
inline constexpr int inst_gen_annun = 876;
inline constexpr int inst_ins_group = 889;
inline constexpr int inst_gen_pointer = 890;
inline constexpr int inst_gen_text = 893;
inline constexpr int inst_gen_map_nav = 895;
inline constexpr int inst_gen_map_tcas = 896;
inline constexpr int inst_gen_map_vnav = 897;

// The name of the type; empty outside 0 to 911.
std::string inst_enum_to_string(int type);

// The user-defined (generic) instruments, whose look the aircraft file
// describes: 795 to 804, 875, 876, 890, 893 and 895 to 897.
bool inst_is_generic(int type);
