// Junction geometry helpers. Directions of legs come from the chain at the
// junction end; left and right of a chain are relative to its own
// direction, so a leg that starts at the junction sees them swapped when
// looking towards it.
#include "scenery/road_junction_geometry.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "utl/stats.h"

// Works out how roads meet at a junction: how far a leg's pavement is held back, where the edges
// of neighbouring legs cross, and how a rule's model is turned onto the real legs. A leg is a
// chain plus a flag telling whether the chain ends at the junction. The helpers that use a rule
// read it from j->rule and take a chain's place in j->legs as the rule's leg number, so the rule
// must be set and the legs rotated into its order first. The edge helpers need only directions and
// widths.
UTL_stat road_subdivide_angle("road/subdivide_angle", stat_control, -0.8660254f);
UTL_stat road_slash_angle("road/slash_angle", stat_control, 0.707f);
UTL_stat road_min_smooth_len("road/min_smooth_len", stat_control, 10.0f);
UTL_stat road_max_smooth_err("road/max_smooth_err", stat_control, 0.25f);
UTL_stat road_max_smooth_depth("road/max_smooth_depth", stat_control, 8.0f);
UTL_stat road_pull_factor("road/pull_factor", stat_control, 1.0f);
UTL_stat road_extra_for_straightening("road/extra_for_straightening", stat_control, 1.5f);

namespace {

constexpr float rad_to_deg = 57.29578f;

// Which leg of the junction the chain's end at it is (the leg count when
// it is none).
int leg_index(const road_chain* c, const road_junction* j)
{
  const bool at_end = c->end_junction == j;
  int k = 0;
  const int n = static_cast<int>(j->legs.size());
  while (k < n && !(j->legs[static_cast<std::size_t>(k)].first == c &&
                    j->legs[static_cast<std::size_t>(k)].second == at_end))
    ++k;
  return k;
}

void normalise(float* v, int n)
{
  float l = 0;
  for (int k = 0; k < n; ++k) l += v[k] * v[k];
  l = std::sqrt(l);
  // A zero vector stays as it is instead of being divided by zero.
  if (l > 0)
    for (int k = 0; k < n; ++k) v[k] /= l;
}

// Outward unit direction of a leg (away from the junction).
void leg_out_dir(const road_leg& l, float d[3])
{
  float pd[6];
  l.first->get_pt_dir_for_meters(0, l.second, pd);
  std::copy(pd + 3, pd + 6, d);
  normalise(d, 3);
}

// Half-widths of a leg seen looking towards the junction: (left, right).
std::pair<float, float> towards_widths(const RoadDef_t& def, const road_leg& l)
{
  const auto [left, right] = road_half_widths(def, l.first->type);
  // A chain that ends here runs towards the junction, so its own sides hold; one that starts here
  // has them swapped. Half-widths of 4 left and 6 right come out as (6, 4) for a starting chain.
  return l.second ? std::pair{left, right} : std::pair{right, left};
}

}  // namespace

std::pair<float, float> road_half_widths(const RoadDef_t& def, int type)
{
  if (const auto v = def.virtual_types.find(type); v != def.virtual_types.end())
    return {v->second.half_left, v->second.half_right};
  if (const auto r = def.road_types.find(type); r != def.road_types.end())
    return {r->second.half_left, r->second.half_right};
  return {0.0f, 0.0f};
}

void make_trans_rot(float* m, const float* from_pt, const float* from_dir, const float* to_pt, const float* to_dir)
{
  // The steps act on a point in reverse order: it is taken relative to from_pt, pitched, turned,
  // then moved to to_pt. Another order would turn the model about the wrong point.
  std::fill(m, m + 16, 0.0f);
  m[0] = m[5] = m[10] = m[15] = 1.0f;
  applyTranslationf(m, to_pt[0], to_pt[1], to_pt[2]);
  // Heading is 0 along -z and 90 degrees along +x, so going from -z to +x turns by 90.
  const float h_from = std::atan2(from_dir[0], -from_dir[2]) * rad_to_deg;
  const float h_to = std::atan2(to_dir[0], -to_dir[2]) * rad_to_deg;
  // The clamp keeps asin defined when rounding leaves y slightly beyond 1.
  const float p_from = std::asin(std::clamp(from_dir[1], -1.0f, 1.0f)) * rad_to_deg;
  const float p_to = std::asin(std::clamp(to_dir[1], -1.0f, 1.0f)) * rad_to_deg;
  applyRotationf(m, h_to - h_from, 0, -1, 0);
  applyRotationf(m, p_to - p_from, 1, 0, 0);
  applyTranslationf(m, -from_pt[0], -from_pt[1], -from_pt[2]);
}

float PullbackFor(const RoadDef_t& def, const road_chain* c, const road_junction* j)
{
  // The negative rule values of unmatched and composite junctions end here, with no pull-back.
  if (j == nullptr || j->rule < 0 || static_cast<std::size_t>(j->rule) >= def.junctions.size()) return 0;
  const int k = leg_index(c, j);
  float best = 0;
  for (const RoadDef_t::Bone& b : def.junctions[static_cast<std::size_t>(j->rule)].bones)
    if (b.kind == bone_bezier && b.leg == k && b.dist > best) best = b.dist;
  return best;
}

float chain_intrude(const RoadDef_t& def, const road_leg& a, const road_leg& b)
{
  float da[3], db[3];
  leg_out_dir(a, da);
  leg_out_dir(b, db);
  // Looking outward the widths are the opposite of looking towards.
  const auto [a_right, a_left] = towards_widths(def, a);
  const auto [b_right, b_left] = towards_widths(def, b);
  // With a along -z and b along +x this is -1, so b lies clockwise of a as seen from above, and
  // the edges that face each other are a's right and b's left.
  const bool clockwise = da[2] * db[0] - da[0] * db[2] < 0;
  const float wa = clockwise ? a_right : a_left;
  const float wb = clockwise ? b_left : b_right;
  const float e = road_extra_for_straightening.value;
  float cs = da[0] * db[0] + da[1] * db[1] + da[2] * db[2];
  float sin2;
  // As legs become parallel the sine goes to zero and the crossing runs off to infinity. Holding
  // the cosine at 0.99, with 1 - 0.9801 as squared sine, bounds it: half-widths of 5 and the
  // default extra of 1.5 give about 92 metres.
  if (cs < -0.99f || cs > 0.99f) {
    cs = std::clamp(cs, -0.99f, 0.99f);
    sin2 = 0.0199f;
  } else {
    sin2 = std::clamp(1 - cs * cs, 0.0f, 1.0f);
  }
  // Beyond 90 degrees the neighbour's widened half-width is enough. At 90 the formula below gives
  // the same value, so the result does not jump.
  if (cs < 0) return wb + e;
  const float s = std::sqrt(sin2);
  // Half-widths of 5 at 60 degrees give 6.5 / 0.866 + 0.5 * 6.5 / 0.866, about 11.3.
  return (wb + e) / s + cs * (wa + e) / s;
}

void calc_junction_xon(const RoadDef_t& def, const road_junction* j, int leg_a, int leg_b, float off_a, float off_b,
                       float* out)
{
  const road_leg& a = j->legs[static_cast<std::size_t>(leg_a)];
  const road_leg& b = j->legs[static_cast<std::size_t>(leg_b)];
  float oa[3], ob[3];
  leg_out_dir(a, oa);
  leg_out_dir(b, ob);
  float da[2] = {-oa[0], -oa[2]}, db[2] = {-ob[0], -ob[2]};
  normalise(da, 2);
  normalise(db, 2);
  // The normals point to the right of travel towards the junction, so left edges have negative
  // offsets and right edges positive ones.
  const float na[2] = {-da[1], da[0]}, nb[2] = {-db[1], db[0]};
  const float sa = off_a - towards_widths(def, a).first;
  const float sb = off_b + towards_widths(def, b).second;
  const double cs = static_cast<double>(da[0] * db[0] + da[1] * db[1]);
  // Solves for the point that has offset sa from leg a and sb from leg b. With a heading along -z,
  // b along +x, half-widths of 4 and no offsets, sa is -4, sb is 4, D is -1 and the crossing is x
  // = -4, z = 4.
  if (cs >= -0.9999 && cs <= 0.9999) {
    const float D = db[0] * da[1] - db[1] * da[0];
    // Happens when a leg is vertical and so has no horizontal direction; the result is then the
    // junction's own position.
    if (D == 0) {
      out[0] = out[1] = out[2] = 0;
      return;
    }
    out[0] = (da[0] * sb - db[0] * sa) / D;
    out[1] = 0;
    out[2] = (da[1] * sb - db[1] * sa) / D;
    return;
  }
  // Almost parallel edges have no usable crossing, so the midpoint of the two edge points is
  // taken: for opposite legs with facing half-widths 4 and 6 it lies 5 to the side.
  out[0] = (na[0] * sa + nb[0] * sb) / 2;
  out[1] = 0;
  out[2] = (na[1] * sa + nb[1] * sb) / 2;
}

float calc_approach_pts(const RoadDef_t& def, const road_junction* j, int leg, float* pts, float* dir, float* across,
                        float cut, bool square)
{
  const int n = static_cast<int>(j->legs.size());
  leg_out_dir(j->legs[static_cast<std::size_t>(leg)], dir);
  // The previous and next legs wrap around the list, so the junction must have at least one leg.
  // Passing cut and -cut moves both edges of the mouth inwards.
  calc_junction_xon(def, j, (leg - 1 + n) % n, leg, cut, -cut, pts);
  calc_junction_xon(def, j, leg, (leg + 1) % n, cut, -cut, pts + 3);
  for (int k = 0; k < 3; ++k) across[k] = pts[3 + k] - pts[k];
  normalise(across, 3);
  // This cosine is 0 for a square mouth. The default limit of 0.707 leaves mouths up to 45 degrees
  // off square alone.
  const float skew = across[0] * dir[0] + across[1] * dir[1] + across[2] * dir[2];
  const float lim = road_slash_angle.value;
  if (!square || (skew <= lim && skew >= -lim)) return 0;
  const float a0 = dir[0] * pts[0] + dir[1] * pts[1] + dir[2] * pts[2];
  const float a1 = dir[0] * pts[3] + dir[1] * pts[4] + dir[2] * pts[5];
  for (int k = 0; k < 3; ++k) {
    // With distances 3 and 12 along the leg, the first corner moves out by 9 and 12 is returned.
    if (a0 < a1)
      pts[k] += dir[k] * (a1 - a0);
    else
      pts[3 + k] += dir[k] * (a0 - a1);
  }
  for (int k = 0; k < 3; ++k) across[k] = pts[3 + k] - pts[k];
  normalise(across, 3);
  return std::max(a0, a1);
}

namespace {

const RoadDef_t::Bone* anchor_bone(const RoadDef_t::Junction& r, int leg)
{
  // The bone at distance 0 anchors a leg of the model; a leg without one cannot be aligned, and
  // callers take null as nothing to do.
  for (const RoadDef_t::Bone& b : r.bones)
    if (b.kind == bone_bezier && b.leg == leg && b.dist == 0) return &b;
  return nullptr;
}

}  // namespace

float AdjustFor(const RoadDef_t& def, const road_chain* c, const road_junction* j)
{
  if (j == nullptr || j->rule < 0 || static_cast<std::size_t>(j->rule) >= def.junctions.size()) return 0;
  const RoadDef_t::Junction& r = def.junctions[static_cast<std::size_t>(j->rule)];
  if (r.ref_dist == 0) return 0;
  const RoadDef_t::Bone* R = anchor_bone(r, r.ref_leg);
  const RoadDef_t::Bone* B = anchor_bone(r, leg_index(c, j));
  if (R == nullptr || B == nullptr) return 0;
  // Moving the reference point out along its leg shifts the whole model, and each leg gets the
  // share that lies along it. With ref_dist 10 the reference leg gets 10 and an opposite one -10.
  return (R->dir[0] * B->dir[0] + R->dir[1] * B->dir[1] + R->dir[2] * B->dir[2]) * r.ref_dist;
}

bool GetRefPointFor(const RoadDef_t&, road_junction* j, int leg, float meters, float* out)
{
  if (leg < 0 || static_cast<std::size_t>(leg) >= j->legs.size()) return false;
  road_chain* c = j->legs[static_cast<std::size_t>(leg)].first;
  const bool at_end = j->legs[static_cast<std::size_t>(leg)].second;
  auto far_end = [&](const std::pair<int, float>& nt) {
    return at_end ? nt.first == 0 && nt.second == 0 : nt.first == c->last();
  };
  std::pair<int, float> nt = c->t_for_meters(meters, at_end);
  // A distance that reaches the far end falls back to the junction end. If that is the far end
  // too, the call fails and out is not written.
  if (far_end(nt)) {
    nt = c->t_for_meters(0, at_end);
    if (far_end(nt)) return false;
  }
  // A position exactly on a later point is expressed as the end of the segment before it, because
  // no segment starts at the last point.
  if (nt.first > 0 && nt.second == 0) nt = {c->prev_n(nt.first), 1.0f};
  c->get_pt_dir_for_t(nt.first, nt.second, out);
  if (at_end)
    for (int k = 3; k < 6; ++k) out[k] = -out[k];
  return true;
}

bool LocAndHeadingFor(const RoadDef_t& def, road_chain* c, road_junction* j, int ref_leg, const float* ref, float* out)
{
  if (j->rule < 0 || static_cast<std::size_t>(j->rule) >= def.junctions.size()) return false;
  const RoadDef_t::Junction& r = def.junctions[static_cast<std::size_t>(j->rule)];
  const RoadDef_t::Bone* R = anchor_bone(r, ref_leg);
  const RoadDef_t::Bone* L = anchor_bone(r, leg_index(c, j));
  if (R == nullptr || L == nullptr) return false;
  float m[16];
  make_trans_rot(m, R->pt, R->dir, ref, ref + 3);
  for (int k = 0; k < 3; ++k) {
    // The point is rotated and translated, the direction only rotated. ref must hold an outward
    // direction, as GetRefPointFor writes it.
    out[k] = m[k] * L->pt[0] + m[4 + k] * L->pt[1] + m[8 + k] * L->pt[2] + m[12 + k];
    out[3 + k] = m[k] * L->dir[0] + m[4 + k] * L->dir[1] + m[8 + k] * L->dir[2];
  }
  return true;
}
