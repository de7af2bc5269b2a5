#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr float px = 1.0f / 1024.0f;  // a pixel of the first paint texture, and along s of the second
constexpr float px_second_t = 1.0f / 256.0f;  // a pixel along t of the second paint texture

// The rectangle of parts first to last, in pixels.
struct part_rect {
  int first, last;
  int s1, s2, t1, t2;
};

constexpr part_rect part_rects[] = {
    {0, 7, 0, 16, 262, 390},      // propellers
    {8, 9, 774, 1024, 0, 393},    // wing 1
    {10, 11, 522, 772, 0, 259},   // wing 2
    {12, 13, 522, 646, 305, 520},  // wing 3
    {14, 15, 648, 772, 305, 520},  // wing 4
    {16, 17, 774, 1024, 522, 772},  // horizontal stabiliser
    {18, 18, 18, 268, 0, 259},      // vertical stabiliser 1
    {19, 19, 18, 268, 261, 520},    // vertical stabiliser 2
    {20, 20, 0, 127, 129, 256},     // misc wings, one column each, then shared
    {21, 21, 128, 255, 129, 256},
    {22, 22, 256, 383, 129, 256},
    {23, 23, 384, 511, 129, 256},
    {24, 24, 512, 639, 129, 256},
    {25, 25, 640, 767, 129, 256},
    {26, 26, 768, 895, 129, 256},
    {27, 39, 896, 1024, 129, 256},
    {40, 47, 774, 1024, 458, 520},  // first pylons
    {48, 55, 774, 1024, 395, 456},  // second pylons
    {56, 56, 0, 772, 774, 1024},    // fuselage
    {57, 57, 0, 127, 0, 127},       // misc bodies, one column each, then shared
    {58, 58, 128, 255, 0, 127},
    {59, 59, 256, 383, 0, 127},
    {60, 60, 384, 511, 0, 127},
    {61, 61, 512, 639, 0, 127},
    {62, 62, 640, 767, 0, 127},
    {63, 63, 768, 895, 0, 127},
    {64, 76, 896, 1024, 0, 127},
    {77, 84, 774, 1024, 900, 1024},  // nacelles
    {85, 94, 648, 772, 261, 303},    // wheel fairings
};

constexpr int vert_stab_1 = 18;
constexpr int vert_stab_2 = 19;
constexpr int nacelle_1 = 77;
constexpr int nacelle_8 = 84;
constexpr int vert_stab_bottom_shift = 252;  // s pixels
constexpr int fuselage_bottom_shift = 252;   // t pixels
constexpr int nacelle_bottom_shift = 126;    // t pixels
constexpr int carried_weapons = 24;

bool second_texture(int p) { return (p >= 20 && p <= 39) || (p >= 57 && p <= 76); }

void set_door(veh_door_class& d, int t1, int t2)
{
  d.inn_s1 = d.out_s1 = 0.0f;
  d.inn_t1 = d.out_t1 = static_cast<float>(t1) * px;
  d.inn_s2 = d.out_s2 = 16.0f * px;
  d.inn_t2 = d.out_t2 = static_cast<float>(t2) * px;
}

void set_part(veh_part_class& part, int p, const part_rect& r)
{
  part.part_tex = second_texture(p) ? 1 : 0;
  const float t_px = part.part_tex ? px_second_t : px;
  part.top_s1 = part.bot_s1 = static_cast<float>(r.s1) * px;
  part.top_s2 = part.bot_s2 = static_cast<float>(r.s2) * px;
  part.top_t1 = part.bot_t1 = static_cast<float>(r.t1) * t_px;
  part.top_t2 = part.bot_t2 = static_cast<float>(r.t2) * t_px;
  if (p == vert_stab_1 || p == vert_stab_2) {
    part.bot_s1 += vert_stab_bottom_shift * px;
    part.bot_s2 += vert_stab_bottom_shift * px;
  } else if (p == part_index_fuselage) {
    part.bot_t1 -= fuselage_bottom_shift * t_px;
    part.bot_t2 -= fuselage_bottom_shift * t_px;
  } else if (p >= nacelle_1 && p <= nacelle_8) {
    part.bot_t1 -= nacelle_bottom_shift * t_px;
    part.bot_t2 -= nacelle_bottom_shift * t_px;
  }
}

}  // namespace

void veh_class::set_base_st(int)
{
  // Wheel, then tread.
  const int tire_s1[2] = {522, 566}, tire_t1[2] = {261, 261}, tire_s2[2] = {564, 646}, tire_t2[2] = {303, 303};
  for (int w = 0; w < 2; ++w) {
    acf_wheel_tire_s1[w] = static_cast<float>(tire_s1[w]) * px;
    acf_wheel_tire_t1[w] = static_cast<float>(tire_t1[w]) * px;
    acf_wheel_tire_s2[w] = static_cast<float>(tire_s2[w]) * px;
    acf_wheel_tire_t2[w] = static_cast<float>(tire_t2[w]) * px;
  }
  for (veh_gear_class& g : gear) {
    g.strut_s1 = 0.0f;
    g.strut_t1 = 132.0f * px;
    g.strut_s2 = 16.0f * px;
    g.strut_t2 = 259.0f * px;
  }
  for (veh_door_class& d : door) set_door(d, 393, 520);
  for (veh_door_class& d : sbrk) set_door(d, 0, 129);
  // The top of a weapon takes the upper half of the texture, the bottom the lower.
  for (std::size_t w = 0; w < wpn.size() && w < carried_weapons; ++w) {
    veh_part_class& b = wpn[w].body;
    b.top_s1 = b.bot_s1 = 0.0f;
    b.top_t1 = 512.0f * px;
    b.bot_t1 = 0.0f;
    b.top_s2 = b.bot_s2 = 520.0f * px;
    b.top_t2 = 1024.0f * px;
    b.bot_t2 = 512.0f * px;
  }
  for (const part_rect& r : part_rects)
    for (int p = r.first; p <= r.last && static_cast<std::size_t>(p) < part.size(); ++p)
      set_part(part[static_cast<std::size_t>(p)], p, r);
}
