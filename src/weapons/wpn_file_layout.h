#pragma once
// The weapon file's image: every field of the record's first
// wpn_image_bytes, one row each in file order with its offset and type.
// The reader and the writer both walk this one table, so the two
// directions can never disagree, and the record is never copied as memory.
#include <cstdint>
#include <span>

#include "weapons/wpn.h"

inline constexpr std::uint32_t wpn_image_bytes = 13056;
inline constexpr int wpn_file_version = 800;
// The common binary header: the byte-order letter and a 4-byte version.
inline constexpr std::uint32_t wpn_header_bytes = 5;
inline constexpr std::uint32_t wpn_file_bytes = wpn_header_bytes + wpn_image_bytes;
static_assert(wpn_file_bytes == 13061);

enum class wpn_field_kind : std::uint8_t {
  i32,  // signed 32-bit integers, in the file's byte order
  f32,  // IEEE floats, in the file's byte order
  u8,   // single bytes, as stored
  chr,  // text bytes, as stored; a buffer always ends in a zero once read
  gap,  // bytes nothing reads, written as zeros (the object handle among them)
};

struct wpn_file_field {
  std::uint32_t offset;
  std::uint32_t count;  // elements
  wpn_field_kind kind;
  void* (*at)(wpn_class&);  // the first element in the record; null for gaps

  constexpr std::uint32_t bytes() const
  {
    return kind == wpn_field_kind::i32 || kind == wpn_field_kind::f32 ? 4 * count : count;
  }
};

namespace wpn_row {
#define WPN_AT(member) [](wpn_class& w) -> void* { return &w.member; }
constexpr wpn_file_field i32(std::uint32_t at, std::uint32_t n, void* (*f)(wpn_class&))
{
  return {at, n, wpn_field_kind::i32, f};
}
constexpr wpn_file_field f32(std::uint32_t at, std::uint32_t n, void* (*f)(wpn_class&))
{
  return {at, n, wpn_field_kind::f32, f};
}
constexpr wpn_file_field u8(std::uint32_t at, std::uint32_t n, void* (*f)(wpn_class&))
{
  return {at, n, wpn_field_kind::u8, f};
}
constexpr wpn_file_field chr(std::uint32_t at, std::uint32_t n, void* (*f)(wpn_class&))
{
  return {at, n, wpn_field_kind::chr, f};
}
constexpr wpn_file_field gap(std::uint32_t at, std::uint32_t n) { return {at, n, wpn_field_kind::gap, nullptr}; }

// clang-format off
inline constexpr wpn_file_field table[] = {
    i32(0, 1, WPN_AT(type)),
    i32(4, 1, WPN_AT(free_flyer)),
    i32(8, 1, WPN_AT(targ_seen)),
    f32(12, 1, WPN_AT(next_bull_time)),
    f32(16, 1, WPN_AT(thrust_now)),
    f32(20, 1, WPN_AT(cgY)),
    f32(24, 1, WPN_AT(cgZ)),
    f32(28, 1, WPN_AT(las_range)),
    f32(32, 1, WPN_AT(conv_range)),
    f32(36, 1, WPN_AT(bul_rounds_per_sec)),
    f32(40, 1, WPN_AT(bul_rounds_max)),
    f32(44, 1, WPN_AT(bul_muzzle_speed)),
    f32(48, 1, WPN_AT(bul_area)),
    i32(52, 1, WPN_AT(warhead_type)),
    f32(56, 1, WPN_AT(added_mass)),
    f32(60, 1, WPN_AT(total_weapon_mass_max)),
    f32(64, 1, WPN_AT(fuel_warhead_mass_max)),
    f32(68, 1, WPN_AT(total_weapon_mass_now)),
    f32(72, 1, WPN_AT(fuel_warhead_mass_now)),
    f32(76, 1, WPN_AT(mis_drag_chute_S)),
    f32(80, 4, WPN_AT(fin_long_arm[0])),
    f32(96, 4, WPN_AT(fin_root_chord[0])),
    f32(112, 4, WPN_AT(fin_tip_chord[0])),
    f32(128, 4, WPN_AT(fin_semilen[0])),
    f32(144, 4, WPN_AT(fin_sweep[0])),
    f32(160, 4, WPN_AT(fin_ctrl_size[0])),
    f32(176, 4, WPN_AT(fin_steer_deg[0])),
    f32(192, 8, WPN_AT(fin_dihed[0][0])),
    chr(224, 160, WPN_AT(fin_afl_name[0][0])),
    f32(384, 3, WPN_AT(mis_thrust[0])),
    f32(396, 3, WPN_AT(mis_duration[0])),
    f32(408, 1, WPN_AT(mis_cone_width)),
    f32(412, 1, WPN_AT(mis_crat_per_deg_bore)),
    f32(416, 1, WPN_AT(mis_crat_per_degpersec_bore)),
    f32(420, 1, WPN_AT(mis_crat_per_degpersec)),
    f32(424, 1, WPN_AT(gun_del_psi_deg_max)),
    f32(428, 1, WPN_AT(gun_del_the_deg_max)),
    f32(432, 1, WPN_AT(psi_con)),
    f32(436, 1, WPN_AT(the_con)),
    f32(440, 1, WPN_AT(phi_con)),
    f32(444, 1, WPN_AT(psi)),
    f32(448, 1, WPN_AT(the)),
    f32(452, 1, WPN_AT(phi)),
    f32(456, 1, WPN_AT(psi_wrl)),
    f32(460, 1, WPN_AT(the_wrl)),
    f32(464, 1, WPN_AT(phi_wrl)),
    f32(468, 1, WPN_AT(targ_dx)),
    f32(472, 1, WPN_AT(targ_dy)),
    f32(476, 1, WPN_AT(targ_dz)),
    f32(480, 1, WPN_AT(Jxx_unitmass)),
    f32(484, 1, WPN_AT(Jyy_unitmass)),
    f32(488, 1, WPN_AT(Jzz_unitmass)),
    i32(492, 1, WPN_AT(target_index)),
    f32(496, 1, WPN_AT(targ_lat)),
    f32(500, 1, WPN_AT(targ_lon)),
    f32(504, 1, WPN_AT(targ_h)),
    f32(508, 1, WPN_AT(del_psi)),
    f32(512, 1, WPN_AT(del_the)),
    f32(516, 1, WPN_AT(rudd_rat)),
    f32(520, 1, WPN_AT(elev_rat)),
    f32(524, 1, WPN_AT(V_msc)),
    f32(528, 1, WPN_AT(AV_msc)),
    f32(532, 1, WPN_AT(dist_targ)),
    f32(536, 1, WPN_AT(dist_point)),
    f32(540, 1, WPN_AT(time_point)),
    f32(544, 1, WPN_AT(sin_the)),
    f32(548, 1, WPN_AT(cos_the)),
    f32(552, 1, WPN_AT(sin_psi)),
    f32(556, 1, WPN_AT(cos_psi)),
    f32(560, 1, WPN_AT(sin_phi)),
    f32(564, 1, WPN_AT(cos_phi)),
    f32(568, 1, WPN_AT(fx_axis)),
    f32(572, 1, WPN_AT(fy_axis)),
    f32(576, 1, WPN_AT(fz_axis)),
    f32(580, 1, WPN_AT(vx)),
    f32(584, 1, WPN_AT(vy)),
    f32(588, 1, WPN_AT(vz)),
    f32(592, 1, WPN_AT(x)),
    f32(596, 1, WPN_AT(y)),
    f32(600, 1, WPN_AT(z)),
    f32(604, 1, WPN_AT(L)),
    f32(608, 1, WPN_AT(M)),
    f32(612, 1, WPN_AT(N)),
    f32(616, 1, WPN_AT(Prad)),
    f32(620, 1, WPN_AT(Qrad)),
    f32(624, 1, WPN_AT(Rrad)),
    f32(628, 1, WPN_AT(q1)),
    f32(632, 1, WPN_AT(q2)),
    f32(636, 1, WPN_AT(q3)),
    f32(640, 1, WPN_AT(q4)),
    f32(644, 3, WPN_AT(air_dir[0])),
    u8(656, 1, WPN_AT(body.part_specs_eq)),
    u8(657, 1, WPN_AT(body.part_specs_invis)),
    u8(658, 1, WPN_AT(body.part_specs_unused1)),
    u8(659, 1, WPN_AT(body.part_specs_unused2)),
    f32(660, 1, WPN_AT(body.part_x)),
    f32(664, 1, WPN_AT(body.part_psi)),
    f32(668, 1, WPN_AT(body.aero_x_os)),
    f32(672, 1, WPN_AT(body.area_frnt)),
    gap(676, 4),
    f32(680, 1, WPN_AT(body.part_y)),
    f32(684, 1, WPN_AT(body.part_the)),
    f32(688, 1, WPN_AT(body.aero_y_os)),
    f32(692, 1, WPN_AT(body.area_side)),
    gap(696, 4),
    f32(700, 1, WPN_AT(body.part_z)),
    f32(704, 1, WPN_AT(body.part_phi)),
    f32(708, 1, WPN_AT(body.aero_z_os)),
    f32(712, 1, WPN_AT(body.area_vert)),
    gap(716, 4),
    f32(720, 1, WPN_AT(body.part_cd)),
    f32(724, 1, WPN_AT(body.scon)),
    f32(728, 1, WPN_AT(body.damp)),
    i32(732, 1, WPN_AT(body.part_tex)),
    f32(736, 1, WPN_AT(body.top_s1)),
    f32(740, 1, WPN_AT(body.bot_s1)),
    f32(744, 1, WPN_AT(body.top_t1)),
    f32(748, 1, WPN_AT(body.bot_t1)),
    f32(752, 1, WPN_AT(body.top_s2)),
    f32(756, 1, WPN_AT(body.bot_s2)),
    f32(760, 1, WPN_AT(body.top_t2)),
    f32(764, 1, WPN_AT(body.bot_t2)),
    f32(768, 1, WPN_AT(body.part_rad)),
    i32(772, 1, WPN_AT(body.s_dim)),
    i32(776, 1, WPN_AT(body.r_dim)),
    f32(780, 1080, WPN_AT(body.geo_xyz[0][0][0])),
    f32(5100, 1080, WPN_AT(body.nrm_xyz[0][0][0])),
    f32(9420, 720, WPN_AT(body.st[0][0][0])),
    u8(12300, 360, WPN_AT(body.locked[0][0])),
    i32(12660, 1, WPN_AT(reserved_flag)),
    i32(12664, 1, WPN_AT(exists)),
    f32(12668, 1, WPN_AT(last_shot_time)),
    i32(12672, 1, WPN_AT(fired)),
    f32(12676, 1, WPN_AT(rudd_int)),
    f32(12680, 1, WPN_AT(elev_int)),
    f32(12684, 1, WPN_AT(vel_psi)),
    f32(12688, 1, WPN_AT(sin_vel_psi)),
    f32(12692, 1, WPN_AT(cos_vel_psi)),
    f32(12696, 1, WPN_AT(vel_the)),
    f32(12700, 1, WPN_AT(sin_vel_the)),
    f32(12704, 1, WPN_AT(cos_vel_the)),
    i32(12708, 1, WPN_AT(flare_index)),
    f32(12712, 3, WPN_AT(mis_time_left[0])),
    i32(12724, 1, WPN_AT(bul_rounds)),
    i32(12728, 1, WPN_AT(file_ok)),
    f32(12732, 1, WPN_AT(del_psi_prev)),
    f32(12736, 1, WPN_AT(del_the_prev)),
    f32(12740, 1, WPN_AT(cone_flag)),
    i32(12744, 1, WPN_AT(rounds_prev)),
    chr(12748, 40, WPN_AT(obj_name[0])),
    gap(12788, 4),
    gap(12792, 264),
};
// clang-format on
#undef WPN_AT
}  // namespace wpn_row

inline constexpr std::span<const wpn_file_field> wpn_file_fields = wpn_row::table;

// True when the rows follow each other without hole or overlap, numbers sit
// on 4-byte boundaries and the last row ends at size.
consteval bool wpn_fields_tile(std::span<const wpn_file_field> t, std::uint32_t size)
{
  std::uint32_t at = 0;
  for (const wpn_file_field& f : t) {
    if (f.offset != at || f.count == 0) return false;
    if ((f.kind == wpn_field_kind::i32 || f.kind == wpn_field_kind::f32) && f.offset % 4 != 0) return false;
    at += f.bytes();
  }
  return at == size;
}
static_assert(wpn_fields_tile(wpn_file_fields, wpn_image_bytes));

// Decodes an image (wpn_image_bytes) into the record; big_endian when the
// file was written high byte first. Text buffers are force-terminated.
void wpn_image_read(const unsigned char* image, bool big_endian, wpn_class& w);
// Encodes the record into an image of wpn_image_bytes, low byte first.
void wpn_image_write(const wpn_class& w, unsigned char* image);
