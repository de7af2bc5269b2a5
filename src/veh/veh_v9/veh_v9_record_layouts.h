/*
 * Describes the record kinds of the old file as data: byte sizes, record counts and tables of
 * fields with offset, type and target key. The file plan multiplies counts by sizes, v9_decode
 * walks a table to bring a record into little-endian form, and v9_put_plain_fields walks the same
 * table to copy the fields that need no conversion. Code that treats a field specially gets its
 * offset from the name lookups at the end. The static assertions tie each size to its table, so
 * both must change together.
 */
#pragma once
// The record blocks of a version-9 binary aircraft file: one fixed-size
// record per part, each a table of its fields in file order. Where a wing
// array of control-surface membership is followed by two "_after" words,
// those become the two words that follow the array in the current wing.
#include <cstdint>
#include <span>

#include "veh/veh_v9/veh_v9_layout.h"

// Record sizes and the number of records each block of the file holds.
inline constexpr std::uint32_t v9_engn_prop_bytes = 160;
// The control-surface arrays take 40 bytes for ten elements, and 48 where two "_after" words
// follow; _slat1 and _slat2 have none, so the next field comes 40 bytes on.
inline constexpr std::uint32_t v9_wing_bytes = 2228;
// Nearly all of it is four arrays: 124 bytes of single values, two arrays of 1080 floats, one of
// 720 floats and 360 single bytes give 124 + 4320 + 4320 + 2880 + 360 = 12004.
inline constexpr std::uint32_t v9_part_bytes = 12004;
inline constexpr std::uint32_t v9_gear_bytes = 108;
// A head of 20 bytes, two arrays of 48 floats and 12 single floats: 20 + 192 + 192 + 48. The
// speed-brake block uses this size too, so a change here moves both.
inline constexpr std::uint32_t v9_door_bytes = 452;
inline constexpr std::uint32_t v9_att_bytes = 72;
// The same number as the engine and propeller record but another layout, so the size alone cannot
// tell the two apart.
inline constexpr std::uint32_t v9_slid_bytes = 160;
// The named fields end at 1280; the last 144 bytes are a gap that still counts, since the next
// record starts after it.
inline constexpr std::uint32_t v9_panl_bytes = 1424;

// These counts enter the file plan as count times record size. A wrong one shifts all later
// blocks, which would then be decoded from the wrong bytes.
inline constexpr int v9_engn_prop_count = 8;
inline constexpr int v9_wing_count = 56;
inline constexpr int v9_part_count = 95;
inline constexpr int v9_gear_count = 10;
// Two blocks of 24 * 72 = 1728 bytes each, so the plan for version 1001 is 3456 bytes shorter than
// that for version 1000 with the same panels.
inline constexpr int v9_att_count = 24;  // weapon and object attachments each
inline constexpr int v9_door_count = 20;
// Has its own count but no size constant or table, because the records are door records.
inline constexpr int v9_sbrk_count = 4;
inline constexpr int v9_slid_count = 24;
// The plan ignores its panel_count argument for version 902 and takes this instead: 800 * 1424 =
// 1139200 bytes.
inline constexpr int v9_panl_count_902 = 800;  // panel records of a version-902 file
// Used where the panel block comes straight after the object attachments: 291 * 1424 = 414384
// bytes.
inline constexpr int v9_panl_count_old = 291;  // panel records of versions 900 and 901

namespace v9_row {
// Engine and propeller record: record i describes engine i and propeller i.
inline constexpr v9_field engn_prop_table[] = {
    i32(0, "_engn/%d/_type"),
    i32(4, "_prop/%d/_prop_type"),
    gap(8, 4),
    f32(12, "_prop/%d/_prop_dir"),
    i32(16, "_prop/%d/_prop_ducted"),
    f32(20, "_prop/%d/_num_blades"),
    i32(24, "_prop/%d/_prop_clutch_EQ"),
    f32(28, "_prop/%d/_prop_gear_rat"),
    conv(f32(32, "_part/%d/_part_the")),
    conv(f32(36, "_part/%d/_part_psi")),
    f32(40, "_prop/%d/_min_pitch"),
    f32(44, "_prop/%d/_max_pitch"),
    f32(48, "_prop/%d/_des_rpm_prp"),
    gap(52, 4),
    f32(56, "_prop/%d/_des_kts_acf"),
    f32(60, "_engn/%d/_engn_mass"),
    f32(64, "_prop/%d/_prop_mass"),
    f32(68, "_prop/%d/_prop_mi_rpm"),
    f32(72, "_engn/%d/_engn_mi_rpm"),
    f32(76, "_prop/%d/_discarea"),
    f32(80, "_prop/%d/_ringarea/%d", 10),
    gap(120, 40),
};

// Wing record.
inline constexpr v9_field wing_table[] = {
    i32(0, "v9:right_flag"), // wings 18 to 55: not 0 makes the wing a left one
    gap(4, 4),
    f32(8, "_wing/%d/_is_right_mult"),
    chr(12, 40, "_wing/%d/_afl_file_R0"),
    chr(52, 40, "_wing/%d/_afl_file_R1"),
    chr(92, 40, "_wing/%d/_afl_file_T0"),
    chr(132, 40, "_wing/%d/_afl_file_T1"),
    i32(172, "_wing/%d/_els"),
    f32(176, "_wing/%d/_Croot"),
    f32(180, "_wing/%d/_Ctip"),
    f32(184, "_wing/%d/_semilen_SEG"),
    f32(188, "_wing/%d/_semilen_JND"),
    f32(192, "_wing/%d/_average_mac"),
    gap(196, 4),
    f32(200, "_wing/%d/_chord_piv"),
    conv(f32(204, "_wing/%d/_dihed_design")),
    f32(208, "_wing/%d/_dihed_full_up"),
    f32(212, "_wing/%d/_dihed_root_inc"),
    i32(216, "_wing/%d/_var_dihed"),
    f32(220, "_wing/%d/_sweep_design"),
    f32(224, "_wing/%d/_sweep_full_aft"),
    f32(228, "_wing/%d/_sweep_root_inc"),
    i32(232, "_wing/%d/_var_sweep"),
    f32(236, "_wing/%d/_incid_full_up"),
    f32(240, "_wing/%d/_incid_chrd_inc"),
    i32(244, "_wing/%d/_var_incid"),
    f32(248, "_wing/%d/_oswalds_e"),
    f32(252, "_wing/%d/_AR_geo"),
    f32(256, "_wing/%d/_TR_geo"),
    f32(260, "_wing/%d/_sla1_effect"),
    f32(264, "_wing/%d/_sla2_effect"),
    f32(268, "_wing/%d/_delta_fac"),
    f32(272, "_wing/%d/_base_wash_subsonic"),
    f32(276, "_wing/%d/_base_wash_supersonic"),
    conv(u8(280, "_wing/%d/_rev_con")),
    gap(281, 3),
    f32(284, "_wing/%d/_inc_incid/%d", 10),
    gap(324, 4),
    f32(328, "_wing/%d/_chord_for_RIB/%d", 11),
    f32(372, "_wing/%d/_incidence/%d", 10),
    i32(412, "_wing/%d/_inc_ailn1/%d", 10),
    i32(452, "_wing/%d/_inc_ailn2/%d", 10),
    i32(492, "_wing/%d/_inc_elev1/%d", 10),
    i32(532, "_wing/%d/_inc_rudd1/%d", 10),
    i32(572, "_wing/%d/_inc_rudd2/%d", 10),
    i32(612, "_wing/%d/_inc_vect/%d", 10),
    i32(652, "_wing/%d/_inc_trim/%d", 10),
    i32(692, "_wing/%d/_ailn1/%d", 10),
    i32(732, "v9:ailn1_after", 2),
    i32(740, "_wing/%d/_ailn2/%d", 10),
    i32(780, "v9:ailn2_after", 2),
    i32(788, "_wing/%d/_spoi1/%d", 10),
    i32(828, "v9:spoi1_after", 2),
    i32(836, "_wing/%d/_spoi2/%d", 10),
    i32(876, "v9:spoi2_after", 2),
    i32(884, "_wing/%d/_yawbr/%d", 10),
    i32(924, "v9:yawbr_after", 2),
    i32(932, "_wing/%d/_elev1/%d", 10),
    i32(972, "v9:elev1_after", 2),
    i32(980, "_wing/%d/_rudd1/%d", 10),
    i32(1020, "v9:rudd1_after", 2),
    i32(1028, "_wing/%d/_rudd2/%d", 10),
    i32(1068, "v9:rudd2_after", 2),
    i32(1076, "_wing/%d/_flap1/%d", 10),
    i32(1116, "v9:flap1_after", 2),
    i32(1124, "_wing/%d/_flap2/%d", 10),
    i32(1164, "v9:flap2_after", 2),
    i32(1172, "_wing/%d/_slat1/%d", 10),
    i32(1212, "_wing/%d/_sbrk1/%d", 10),
    i32(1252, "v9:sbrk1_after", 2),
    f32(1260, "_wing/%d/_ca_xyz/%d,%d", 60),
    gap(1500, 240),
    i32(1740, "_wing/%d/_inc_elev2/%d", 10),
    i32(1780, "_wing/%d/_elev2/%d", 10),
    i32(1820, "v9:elev2_after", 2),
    i32(1828, "_wing/%d/_var_retract"),
    f32(1832, "_wing/%d/_retract_max"),
    f32(1836, "_wing/%d/_retract_now"),
    gap(1840, 4),
    f32(1844, "_wing/%d/_dihed_el/%d", 10),
    f32(1884, "_wing/%d/_sin_dihed_el/%d", 10),
    f32(1924, "_wing/%d/_cos_dihed_el/%d", 10),
    i32(1964, "_wing/%d/_sbrk2/%d", 10),
    i32(2004, "v9:sbrk2_after", 2),
    i32(2012, "_wing/%d/_slat2/%d", 10),
    f32(2052, "_wing/%d/_crib_x_arm/%d", 11),
    f32(2096, "_wing/%d/_crib_y_arm/%d", 11),
    f32(2140, "_wing/%d/_crib_z_arm/%d", 11),
    gap(2184, 16),
    f32(2200, "v9:flex", 3), // run-time flex values, carried over
    gap(2212, 16),
};

// Part record: bodies, nacelles, pods and the other shaped parts.
inline constexpr v9_field part_table[] = {
    conv(i32(0, "_part/%d/_part_specs_eq")),
    f32(4, "_part/%d/_part_x"),
    f32(8, "_part/%d/_part_psi"),
    f32(12, "_part/%d/_aero_x_os"),
    f32(16, "_part/%d/_area_frnt"),
    gap(20, 4),
    f32(24, "_part/%d/_part_y"),
    f32(28, "_part/%d/_part_the"),
    f32(32, "_part/%d/_aero_y_os"),
    f32(36, "_part/%d/_area_side"),
    gap(40, 4),
    f32(44, "_part/%d/_part_z"),
    f32(48, "_part/%d/_part_phi"),
    f32(52, "_part/%d/_aero_z_os"),
    f32(56, "_part/%d/_area_vert"),
    gap(60, 4),
    f32(64, "_part/%d/_part_cd"),
    f32(68, "_part/%d/_scon"),
    f32(72, "_part/%d/_damp"),
    i32(76, "_part/%d/_part_tex"),
    f32(80, "_part/%d/_top_s1"),
    f32(84, "_part/%d/_bot_s1"),
    f32(88, "_part/%d/_top_t1"),
    f32(92, "_part/%d/_bot_t1"),
    f32(96, "_part/%d/_top_s2"),
    f32(100, "_part/%d/_bot_s2"),
    f32(104, "_part/%d/_top_t2"),
    f32(108, "_part/%d/_bot_t2"),
    f32(112, "_part/%d/_part_rad"),
    i32(116, "_part/%d/_s_dim"),
    i32(120, "_part/%d/_r_dim"),
    f32(124, "_part/%d/_geo_xyz/%d,%d,%d", 1080),
    f32(4444, "_part/%d/_nrm_xyz/%d,%d,%d", 1080),
    f32(8764, "_part/%d/_st/%d,%d,%d", 720),
    u8(11644, "_part/%d/_locked/%d,%d", 360),
};

// Landing gear record.
inline constexpr v9_field gear_table[] = {
    i32(0, "_gear/%d/_gear_type"),
    i32(4, "v9:steers"),
    f32(8, "_gear/%d/_scon"),
    f32(12, "_gear/%d/_damp"),
    f32(16, "_gear/%d/_leg_len"),
    f32(20, "_gear/%d/_cyc_time"),
    f32(24, "_gear/%d/_dep_rat"),
    f32(28, "_gear/%d/_stat_def"),
    f32(32, "_gear/%d/_strut_comp"),
    f32(36, "_gear/%d/_tire_radius"),
    f32(40, "_gear/%d/_tire_swidth"),
    f32(44, "_gear/%d/_tire_mi"),
    f32(48, "_gear/%d/_gear_x"),
    f32(52, "_gear/%d/_latE"),
    f32(56, "_gear/%d/_lonE"),
    f32(60, "_gear/%d/_axiE"),
    gap(64, 4),
    f32(68, "_gear/%d/_gear_y"),
    f32(72, "_gear/%d/_latR"),
    f32(76, "_gear/%d/_lonR"),
    f32(80, "_gear/%d/_axiR"),
    gap(84, 4),
    f32(88, "_gear/%d/_gear_z"),
    f32(92, "_gear/%d/_latN"),
    f32(96, "_gear/%d/_lonN"),
    f32(100, "_gear/%d/_axiN"),
    gap(104, 4),
};

// Door record; the speed-brake records share it and become the "_sbrk/" keys.
inline constexpr v9_field door_table[] = {
    i32(0, "_door/%d/_type"),
    f32(4, "_door/%d/_area"),
    f32(8, "_door/%d/_xyz/%d", 3),
    f32(20, "_door/%d/_geo/%d,%d,%d", 48),
    f32(212, "_door/%d/_nrm/%d,%d,%d", 48),
    f32(404, "_door/%d/_axi_rot"),
    f32(408, "_door/%d/_inn_s1"),
    f32(412, "_door/%d/_out_s1"),
    f32(416, "_door/%d/_ext_ang"),
    f32(420, "_door/%d/_inn_t1"),
    f32(424, "_door/%d/_out_t1"),
    f32(428, "_door/%d/_ret_ang"),
    f32(432, "_door/%d/_inn_s2"),
    f32(436, "_door/%d/_out_s2"),
    conv(f32(440, "_door/%d/_ang_now")),
    f32(444, "_door/%d/_inn_t2"),
    f32(448, "_door/%d/_out_t2"),
};

// Attachment record of a weapon; the object attachment records share it and
// become the "_obja/" keys.
inline constexpr v9_field att_table[] = {
    conv(chr(0, 40, "_wpna/%d/_v10_att_file_stl")),
    gap(40, 4),
    conv(i32(44, "_wpna/%d/_v10_att_part")), // attach index: also gives the gear attach mode
    conv(f32(48, "_wpna/%d/_v10_att_x_acf_prt_ref")),
    conv(f32(52, "_wpna/%d/_v10_att_psi_ref")),
    conv(f32(56, "_wpna/%d/_v10_att_y_acf_prt_ref")),
    conv(f32(60, "_wpna/%d/_v10_att_the_ref")),
    conv(f32(64, "_wpna/%d/_v10_att_z_acf_prt_ref")),
    conv(f32(68, "_wpna/%d/_v10_att_phi_ref")),
};

// Slider record.
inline constexpr v9_field slid_table[] = {
    f32(0, "_slid/%d/_slider_time"),
    i32(4, "_slid/%d/_slider_has_dataref"),
    chr(8, 148, "_slid/%d/_dataref_str"),
    gap(156, 4),
};

// Panel instrument record. Versions 900 to 902 keep other values at 928
// (value scale), 932 (value offset) and 944 (first handle output), as floats.
inline constexpr v9_field panl_table[] = {
    chr(0, 150, "pngfile"),
    chr(150, 150, "dataref_lo"),
    chr(300, 150, "dataref_eq"),
    chr(450, 150, "dataref_hi"),
    chr(600, 150, "dataref_use"),
    chr(750, 150, "cmdstring"),
    f32(900, "check_lo"),
    f32(904, "check_eq"),
    f32(908, "check_hi"),
    conv(i32(912, "lighting_mode")),
    i32(916, "bus_src"),
    i32(920, "digits"),
    i32(924, "decimals"),
    i32(928, "dref_use_idx"),
    i32(932, "dref_lo_idx"),
    f32(936, "v9:click_rad"),
    i32(940, "dref_eq_idx"),
    i32(944, "dref_hi_idx"),
    gap(948, 4),
    f32(952, "v9:handle_out2"),
    f32(956, "v9:input_points", 4),
    f32(972, "v9:output_points", 4),
    f32(988, "v9:powers", 3),
    f32(1000, "rhe_step1"),
    f32(1004, "rhe_step2"),
    f32(1008, "lo_yel_val"),
    f32(1012, "lo_red_val"),
    f32(1016, "hi_yel_val"),
    f32(1020, "hi_red_val"),
    i32(1024, "ins_type"),
    f32(1028, "ins_size"),
    f32(1032, "ins_x"),
    f32(1036, "ins_y"),
    u8(1040, "ins_specs"),
    conv(u8(1041, "edit_flags")),
    i16(1042, "parent"),
    i32(1044, "v9:further_values", 4),
    conv(i32(1060, "v9:sub_type")),
    i32(1064, "kf_count"),
    f32(1068, "kf_input", 10),
    f32(1108, "kf_output", 10),
    f32(1148, "kf_power", 9),
    chr(1184, 20, "name"),
    f32(1204, "dx_bl"),
    f32(1208, "dy_bl"),
    f32(1212, "dx_tl"),
    f32(1216, "dy_tl"),
    f32(1220, "dx_br"),
    f32(1224, "dy_br"),
    f32(1228, "dx_tr"),
    f32(1232, "dy_tr"),
    i32(1236, "is_draggable"),
    f32(1240, "offset"),
    i32(1244, "clip"),
    i32(1248, "light_rheostat"),
    conv(i32(1252, "deflect_offset")),
    conv(i32(1256, "custom_cursor")),
    i32(1260, "click_dx"),
    i32(1264, "click_dy"),
    f32(1268, "click_rad_dy"),
    f32(1272, "needle_offset_x"),
    f32(1276, "needle_offset_y"),
    gap(1280, 144),
};
}  // namespace v9_row

// These views serve at run time and at compile time alike: v9_decode walks them, while v9_tiles
// and v9_at read them during the build. Each span takes its length from its array, so a row added
// to a table needs no edit here.
inline constexpr std::span<const v9_field> v9_engn_prop_fields = v9_row::engn_prop_table;
// Besides the converted and "v9:" fields, v9_put_plain_fields passes over _ca_xyz, whose key takes
// two element indices.
inline constexpr std::span<const v9_field> v9_wing_fields = v9_row::wing_table;
// The keys of the four arrays take two or three element indices beside the part number, so
// v9_put_plain_fields skips them although they are not marked converted.
inline constexpr std::span<const v9_field> v9_part_fields = v9_row::part_table;
inline constexpr std::span<const v9_field> v9_gear_fields = v9_row::gear_table;
// For a speed brake, v9_put_plain_fields needs the prefixes "_door/" and "_sbrk/":
// "_door/%d/_area" then becomes "_sbrk/%d/_area".
inline constexpr std::span<const v9_field> v9_door_fields = v9_row::door_table;
// Every field but the gap is marked converted, so v9_put_plain_fields adds nothing from this
// table.
inline constexpr std::span<const v9_field> v9_att_fields = v9_row::att_table;
inline constexpr std::span<const v9_field> v9_slid_fields = v9_row::slid_table;
// The names are instrument members without a record index, so v9_put_plain_fields with a record
// number skips them all. The floats that versions 900 to 902 keep in i32 fields still decode
// correctly, because v9_decode reorders i32 and f32 words the same way.
inline constexpr std::span<const v9_field> v9_panl_fields = v9_row::panl_table;

// Each size must match its table to the byte. A field left out, doubled or moved stops the build,
// but two names swapped between fields of the same type still pass.
static_assert(v9_tiles(v9_engn_prop_fields, v9_engn_prop_bytes));
static_assert(v9_tiles(v9_wing_fields, v9_wing_bytes));
static_assert(v9_tiles(v9_part_fields, v9_part_bytes));
// The x, y and z groups begin 20 bytes apart, at 48, 68 and 88, each with four floats and a
// four-byte gap.
static_assert(v9_tiles(v9_gear_fields, v9_gear_bytes));
static_assert(v9_tiles(v9_door_fields, v9_door_bytes));
static_assert(v9_tiles(v9_att_fields, v9_att_bytes));
static_assert(v9_tiles(v9_slid_fields, v9_slid_bytes));
// The six texts end at 900, a multiple of four, and the two bytes at 1040 and 1041 fill one word
// with the 16-bit parent at 1042, so the fields after them stay aligned.
static_assert(v9_tiles(v9_panl_fields, v9_panl_bytes));

// Offsets of record fields by name, at compile time.
consteval std::uint32_t v9_wing_at(std::string_view name) { return v9_at(v9_wing_fields, name); }
// The name is matched as the table spells it, "%d" included: v9_gear_at("_gear/%d/_gear_x") is 48.
consteval std::uint32_t v9_gear_at(std::string_view name) { return v9_at(v9_gear_fields, name); }
// Panel names carry no prefix: v9_panl_at("digits") is 920. A misspelt name reaches the throw in
// v9_at, which cannot run at compile time, so the build stops.
consteval std::uint32_t v9_panl_at(std::string_view name) { return v9_at(v9_panl_fields, name); }
