// Objects along road chains: poles, lights and signs spaced by distance,
// one per shape segment or point, at the ends of a run or at sharp bends.
// Every random choice reads the shared table at a counter that restarts
// with each run, so a run's objects depend only on the chain and its
// definition, whichever worker builds it.
#include <algorithm>
#include <cmath>

#include "scenery/ren_extrude_sinks.h"
#include "scenery/road_extrude.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

namespace {

constexpr float rad_to_deg = 57.295776f;
// For unit directions, a dot product below this means a turn of more than about 45.6 degrees.
constexpr float crease_dot = 0.7f;
constexpr float max_mitre = 4.0f;
constexpr int lattice_side = 316;

// Masking off the sign bit keeps the index valid even for a negative counter.
float R(int c) { return randrat[static_cast<std::size_t>(c & 0x7FFFFFFF) % randrat_size]; }

// Blends the table values at the four corners of the unit cell holding (x, z). Absolute values
// mirror the pattern about both axes, so -3.2 and 3.2 read alike.
float lattice_noise(float x, float z)
{
  const float u = std::fabs(x), v = std::fabs(z);
  // The negated tests also send NaN to 0, and the bound keeps the casts below in range.
  if (!(u < 1.0e9f) || !(v < 1.0e9f)) return 0;
  const auto iu = static_cast<long long>(u), iv = static_cast<long long>(v);
  const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
  auto V = [](long long a, long long b) { return randrat[(b * lattice_side + a) % randrat_size]; };
  return ((1 - fu) * V(iu, iv) + fu * V(iu + 1, iv)) * (1 - fv) + ((1 - fu) * V(iu, iv + 1) + fu * V(iu + 1, iv + 1)) * fv;
}

}  // namespace

// Places at most one object at t along piece n. Each early return leaves counter untouched, so
// only an object really placed uses up a random number.
void road_build_one_obj(const RoadDef_t::ObjSpec& spec, const asset_range& range,
                        const std::vector<obj_mod_struct*>& models, road_chain* chain, int n, float t, int start_seg,
                        float start_t, int end_seg, float end_t, float lateral, REN_extrude_object* objects, int tag,
                        int& counter, REN_debug*)
{
  // Compares (n, t) as a pair, both ends included. It must run before the last point is renamed
  // below, as the limits are tested against the caller's numbering.
  if (n < start_seg || (n == start_seg && t < start_t) || n > end_seg || (n == end_seg && t > end_t)) return;
  if (objects == nullptr || range.end <= range.start || static_cast<std::size_t>(range.end) > models.size()) return;
  float pd[6];
  float m = 1;
  // No piece starts at the chain's last point, so it is restated as the end of the piece before.
  if (t == 0 && n == chain->last()) {
    n = chain->prev_n(n);
    t = 1;
  }
  if (n < 0) return;
  if ((t == 0 && n > 0) || (t == 1 && chain->next_n(n) < chain->last())) {
    // A corner between two pieces: the mitred direction.
    float a[6], b[6];
    // One corner can arrive as t 1 of a piece or t 0 of the next; both forms give the same pair
    // here.
    const int before = t == 0 ? chain->prev_n(n) : n;
    const int after = t == 0 ? n : chain->next_n(n);
    chain->get_pt_dir_for_t(before, 1, a);
    chain->get_pt_dir_for_t(after, 0, b);
    std::copy(a, a + 3, pd);
    float d[3] = {a[3] + b[3], a[4] + b[4], a[5] + b[5]};
    const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int k = 0; k < 3; ++k) pd[3 + k] = l > 0 ? d[k] / l : a[3 + k];
    const float cosine = std::clamp(a[3] * b[3] + a[4] * b[4] + a[5] * b[5], -1.0f, 1.0f);
    // A piece running back on the one before would push the object off
    // to infinity: the mitre is capped.
    m = cosine <= -1 ? 1 : std::min(1 / std::sqrt((1 + cosine) / 2), max_mitre);
  } else {
    chain->get_pt_dir_for_t(n, t, pd);
  }
  float side[3] = {-pd[5], 0, pd[3]};
  const float sl = std::sqrt(side[0] * side[0] + side[2] * side[2]);
  // Normalised in the horizontal plane, or a sloping road would pull the object closer in.
  if (sl > 0) side[0] /= sl, side[2] /= sl;
  const float x = pd[0] + side[0] * lateral * m, y = pd[1], z = pd[2] + side[2] * lateral * m;
  if (!(spec.density_min == 0 && spec.density_max == 1)) {
    float v = 0.5f;
    // Four octaves swing v around 0.5. They depend on position alone, so neighbouring spots tend
    // to pass or fail the density limits together.
    for (int i = 0; i < 4; ++i) v += 0.5f * spec.amp[i] * (2 * lattice_noise(x * spec.freq[i], z * spec.freq[i]) - 1);
    if (v < spec.density_min || v > spec.density_max) return;
  }
  // The atan2 term is 0 for a road running towards -z and 90 for one towards +x.
  const float heading = spec.heading_min + (spec.heading_max - spec.heading_min) * R(counter) +
                        std::atan2(pd[3], -pd[5]) * rad_to_deg;
  const int index = counter++;
  objects->extrude_obj(x, y, z, heading, spec.draped, 0.0f, models.data() + range.start, range.end - range.start,
                       nullptr, nullptr, tag, index);
}

void road_build_objects(const RoadDef_t& defs, const RoadDef_t::RoadType& type, road_chain* chain, int first,
                        int last, float stretch, int start_open, int end_open, float pull_start, float pull_end,
                        REN_extrude_object* objects, int tag, REN_debug* debug)
{
  if (objects == nullptr || type.objects.empty() || chain->last() < 1) return;
  const float seed = chain->get_chain_noise_seed_();
  // Plain names, not structured bindings: the lambdas below capture them.
  const std::pair<int, float> start_at = chain->t_for_meters(pull_start, false);
  // The loops below still walk the whole run; road_build_one_obj drops whatever falls outside
  // these two pull-back positions.
  const std::pair<int, float> end_at = chain->t_for_meters(pull_end, true);
  const int start_seg = start_at.first, end_seg = end_at.first;
  const float start_t = start_at.second, end_t = end_at.second;
  int c = 0;
  for (const RoadDef_t::ObjSpec& o : type.objects) {
    if (o.models.empty()) continue;
    const int r = static_cast<int>(o.models.size());
    // One choice per chain: a seed of 0.6 with 4 entries gives 2.4, so entry 2. The clamp keeps a
    // seed of 1 inside the table.
    const asset_range& range = o.models[static_cast<std::size_t>(std::clamp(static_cast<int>(seed * r), 0, r - 1))];
    const float lateral = o.lateral_min + (o.lateral_max - o.lateral_min) * R(c);
    const float r2 = R(c + 1), r3 = R(c + 2);
    // Three numbers are used up in each mode, even where r2 and r3 go unread.
    c += 3;
    auto place = [&](int n, float t) {
      road_build_one_obj(o, range, defs.objects, chain, n, t, start_seg, start_t, end_seg, end_t, lateral, objects,
                         tag, c, debug);
    };
    switch (o.mode) {
      case road_obj_dist: {
        if (first >= last) break;
        const int last_seg = chain->prev_n(last);
        // d is the distance from the start of the current segment to the next object.
        float d = stretch * (o.offset_min + (o.offset_max - o.offset_min) * r2);
        const float keep = stretch * (o.offset_min + (o.offset_max - o.offset_min) * r3);
        for (int k = first; k >= 0 && k < last; k = chain->next_n(k)) {
          const float L = chain->get_segment_length(k);
          // With L 50, d 10 and steps of 30, objects stand at t 0.2 and 0.8; d ends at 70 and
          // carries 20 into the next segment, so spacing runs on through corners.
          while (d < L) {
            if (k == last_seg && L - d < keep) break;
            place(k, d / L);
            const float step = stretch * (o.spacing_min + (o.spacing_max - o.spacing_min) * R(c));
            ++c;
            // A spacing of nothing would place for ever.
            d += std::max(step, 0.01f);
          }
          d -= L;
        }
        break;
      }
      case road_obj_seg:
        for (int k = first; k >= 0 && k < last; k = chain->next_n(k)) {
          // In this mode the spacing range is read as a fraction of the segment, not as metres.
          const float t = o.spacing_min + (o.spacing_max - o.spacing_min) * R(c);
          ++c;
          place(k, t);
        }
        break;
      case road_obj_vert:
        if (first <= last && first != -1)
          for (int k = first; k >= 0 && k <= last; k = chain->next_n(k)) place(k, 0);
        break;
      case road_obj_begin:
        if (start_open) place(first, 0);
        break;
      case road_obj_end:
        if (end_open) place(last, 0);
        break;
      case road_obj_crease:
        // Starts one point in and stops before last, since a bend needs a piece on both sides.
        for (int k = chain->next_n(first); k >= 0 && k < last; k = chain->next_n(k)) {
          float a[6], b[6];
          chain->get_pt_dir_for_t(chain->prev_n(k), 1, a);
          chain->get_pt_dir_for_t(k, 0, b);
          if (a[3] * b[3] + a[4] * b[4] + a[5] * b[5] < crease_dot) place(k, 0);
        }
        break;
    }
  }
}
