// The junction-rule lines of a road definition file and the checks made on
// every rule after the last line. Rule lines with no rule to apply to,
// mesh indices outside the rule's vertices and degrees that do not fit a
// rule are refused with a log line.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "files/scenery_errors.h"
#include "scenery/road_def_reader.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

// Turns the junction lines of a definition into RoadDef_t::Junction entries. In junction_line a
// rule keyword appends a rule to def.junctions, and later lines add bones, match lists, vertices,
// triangles and objects to that last rule while rule_open holds. It returns true for a line it has
// dealt with, even a refused one, and false for a keyword it does not know. finish_junctions must
// run after the last line, because it derives missing minima and gives the match lists the count
// and order that the matching code depends on.
constexpr float deg_to_rad = 0.017453294f;
// Four of these floats are bone weights, at places 9, 11, 13 and 15.
constexpr int vertex_floats = 16;
constexpr float weight_warn = 0.1f;
// The largest value the signed 8-bit degree and ref_leg can hold.
constexpr int max_degree = 127;

// A word's position is stored as the rule's kind, so this order must stay the same as that of the
// whole-rule keywords in junction_line.
const char* const junc_drape_names[] = {"DRAPED", "EMBANKED", "GRADED", "BRIDGE"};
// A word's position is the value of the two low bits: in is 1, out is 2 and io is both, which is
// what junction_list_accepts builds on.
const char* const junc_flag_names[] = {"xx", "in", "out", "io"};
enum { flag_xx = 0, flag_in = 1, flag_out = 2, flag_io = 3 };
// A MATCH entry is stored as type * 4 + flag in an int.
constexpr int match_type_min = std::numeric_limits<int>::min() / 4;
// At this limit 536870911 * 4 + 3 is exactly 2147483647, so an accepted type cannot overflow a
// 32-bit int.
constexpr int match_type_max = (std::numeric_limits<int>::max() - flag_io) / 4;

bool kw(xmap_class& in, const char* word) { return in.TXT_str_scan_match(word) != 0; }

// Index of the word that follows in the table (it may end the line), or -1.
template <std::size_t N>
int word_of(xmap_class& in, const char* const (&names)[N])
{
  for (std::size_t i = 0; i < N; ++i)
    if (in.TXT_str_scan_match(names[i], 1) != 0) return static_cast<int>(i);
  return -1;
}

// True while the current line still holds something to read.
bool more_on_line(xmap_class& in)
{
  // Looks ahead on a copy, so the reading position does not move.
  const char* p = in.cur;
  while (p < in.end && (*p == ' ' || *p == '\t')) ++p;
  return p < in.end && *p != '\r' && *p != '\n' && *p != '\0';
}

void normalise_weights(float* w4_stride2, int stride)
{
  // Weights 1, 1, 2 and 0 become 0.25, 0.25, 0.5 and 0. A sum of zero gives four zeros instead of
  // a division by zero.
  float sum = 0;
  for (int i = 0; i < 4; ++i) sum += w4_stride2[i * stride];
  for (int i = 0; i < 4; ++i) w4_stride2[i * stride] = sum != 0 ? w4_stride2[i * stride] * (1.0f / sum) : 0.0f;
}

}  // namespace

// Derives the length each leg needs from its farthest Bezier bone plus its share of the reference
// offset, the same sum MatchJunction later uses to bend the chain. The flag is set for legs that
// have such a bone, so that intrusion is not subtracted from them. Legs without one stay at 0 with
// the flag clear. It expects an empty list, because entries already present would be kept and
// raised.
void GetJuncBezierMinima(const RoadDef_t::Junction* rule, std::vector<std::pair<float, bool>>& minima)
{
  const int d = std::max<int>(rule->degree, 0);
  minima.resize(static_cast<std::size_t>(d), {0.0f, false});
  for (const RoadDef_t::Bone& b : rule->bones)
    if (b.kind == bone_bezier && b.leg >= 0 && b.leg < d) {
      auto& m = minima[static_cast<std::size_t>(b.leg)];
      m.second = true;
      m.first = std::max(m.first, b.dist);
    }
  if (rule->ref_dist == 0) return;
  auto zero_bone = [rule](int leg) -> const RoadDef_t::Bone* {
    for (const RoadDef_t::Bone& b : rule->bones)
      if (b.kind == bone_bezier && b.leg == leg && b.dist == 0) return &b;
    return nullptr;
  };
  const RoadDef_t::Bone* r = zero_bone(rule->ref_leg);
  for (int i = 0; i < d; ++i) {
    const RoadDef_t::Bone* b = zero_bone(i);
    if (r == nullptr || b == nullptr) continue;
    // The anchor directions have unit length, so dot is a cosine. With a farthest bone at 20 and a
    // ref_dist of 5, a leg along the reference needs 25 and an opposite one 15.
    const float dot = r->dir[0] * b->dir[0] + r->dir[1] * b->dir[1] + r->dir[2] * b->dir[2];
    minima[static_cast<std::size_t>(i)].first += dot * rule->ref_dist;
  }
}

bool road_def_reader::junction_line()
{
  // Keywords that start a rule.
  static const char* const whole[] = {"JUNCTION_DRAPED", "JUNCTION_EMBANKED", "JUNCTION_GRADED", "JUNCTION_BRIDGE"};
  for (std::size_t k = 0; k < std::size(whole); ++k)
    if (kw(in, whole[k])) {
      const int degree = in.TXT_int_scan();
      // Closed before the degree is checked, so the lines that follow a refused rule are refused
      // too and do not land in the rule before it.
      rule_open = false;
      if (degree < 0 || degree > max_degree) return reject("junction degree out of range"), true;
      RoadDef_t::Junction& j = def.junctions.emplace_back();
      j.composite = junc_whole;
      j.degree = static_cast<std::int8_t>(degree);
      j.kind = static_cast<std::uint8_t>(k);
      j.cutbacks.assign(static_cast<std::size_t>(degree), road_no_cutback);
      // Triangles that come before the first JUNC_SHADER go to the mesh with key (-1, -1).
      mesh_key[0] = mesh_key[1] = -1;
      // Kept in step with def.junctions, one entry per rule, so that finish_junctions can point
      // its messages at the rule's line.
      rule_lines.push_back(in.cur);
      rule_open = true;
      return true;
    }
  static const struct {
    const char* word;
    std::uint8_t composite;
    int degree;  // -1: from the line
  } pieces[] = {{"JUNCTION_COMPOSITE_CORNER", junc_corner, 2},
                {"JUNCTION_COMPOSITE_APPROACH", junc_approach, 3},
                {"JUNCTION_COMPOSITE_CENTER", junc_center, -1}};
  for (const auto& p : pieces)
    if (in.TXT_str_scan_match(p.word, 1) != 0) {
      const int degree = p.degree >= 0 ? p.degree : in.TXT_int_scan();
      rule_open = false;
      if (degree < 0 || degree > max_degree) return reject("junction degree out of range"), true;
      const int kind = word_of(in, junc_drape_names);
      RoadDef_t::Junction& j = def.junctions.emplace_back();
      j.composite = p.composite;
      j.degree = static_cast<std::int8_t>(degree);
      // A piece without a terrain word gets kind 0, the place of DRAPED.
      j.kind = static_cast<std::uint8_t>(kind < 0 ? 0 : kind);
      mesh_key[0] = mesh_key[1] = -1;
      rule_lines.push_back(in.cur);
      rule_open = true;
      return true;
    }
  if (kw(in, "JUNCTION_COMPOSITE_STUB")) {
    const int phantom = in.TXT_int_scan();
    // Reads pairs of a flag and a virtual type number. The virtual types must already be defined,
    // and a number that is not found is logged and skipped.
    while (more_on_line(in)) {
      const char* before = in.cur;
      const int flag = word_of(in, junc_flag_names);
      if (!more_on_line(in)) break;
      const int number = in.TXT_int_scan();
      // Nothing was consumed, so going on would loop forever on the same word.
      if (in.cur == before) break;  // a word that is no number
      const auto v = def.virtual_types.find(number);
      if (v == def.virtual_types.end()) {
        xer_write("ERROR: virtual road type " + std::to_string(number) + " does not exist.\n");
        in.TXT_xer_line();
        continue;
      }
      // A stub of 0 means none is set yet, the same value add_stub_legs falls back to. The first
      // stub given stays, and a later one is only logged.
      auto set_stub = [&](int& stub) {
        if (stub == 0) {
          stub = phantom;
          return;
        }
        xer_write("ERROR: virtual road type " + std::to_string(number) + " already has phantom type " +
                  std::to_string(stub) + ".\n");
        in.TXT_xer_line();
      };
      // The flag io sets both directions; with xx or no flag word neither is set.
      if (flag == flag_in || flag == flag_io) set_stub(v->second.stub_in);
      if (flag == flag_out || flag == flag_io) set_stub(v->second.stub_out);
    }
    return true;
  }

  // The position in this table is the case number in the switch below, so words cannot be moved or
  // inserted without renumbering the cases.
  static const char* const rule_words[] = {
      "MATCH",          "BONE_INTERSECTION_EDGE_LEFT", "BONE_INTERSECTION_EDGE", "BONE_INTERSECTION_EDGE_RIGHT",
      "BONE_APPROACH_LEFT", "BONE_APPROACH_RIGHT",     "BONE_CENTROID",          "BONE_BEZIER",
      "BEZIER_OFFSET",  "MAX_SHEAR",                   "CUTBACK",                "JUNCTION_MINIMA",
      "VERTEX",         "JUNC_SHADER",                 "TRI",                    "QUAD",
      "JUNC_OBJECT"};
  int which = -1;
  // MATCH, CUTBACK and JUNCTION_MINIMA may stand alone on their line, since their lists can be
  // empty.
  for (std::size_t k = 0; k < std::size(rule_words) && which < 0; ++k)
    if (in.TXT_str_scan_match(rule_words[k], k == 11 || k == 0 || k == 10) != 0) which = static_cast<int>(k);
  if (which < 0) return false;
  if (!rule_open || def.junctions.empty()) return reject("junction line before any junction rule"), true;
  RoadDef_t::Junction& j = def.junctions.back();

  // The fields are scanned in the order they stand on the line, so these statements must not be
  // reordered. The direction is stored as read.
  auto read_bone = [&](int kind) {
    RoadDef_t::Bone b;
    b.kind = kind;
    b.leg = in.TXT_int_scan();
    b.dist = in.TXT_flt_scan();
    b.offset = in.TXT_flt_scan();
    for (float& f : b.pt) f = in.TXT_flt_scan();
    for (float& f : b.dir) f = in.TXT_flt_scan();
    j.bones.push_back(b);
  };

  switch (which) {
    case 0: {  // MATCH
      // Each MATCH line adds one list, so the first line belongs to leg 0 of the rule, the second
      // to leg 1. An empty line still takes its place and accepts no leg.
      std::vector<int>& list = j.matches.emplace_back();
      while (more_on_line(in)) {
        const char* before = in.cur;
        // An entry without a flag word is stored with flag 0, like xx.
        const int flag = std::max(word_of(in, junc_flag_names), 0);
        if (!more_on_line(in)) break;
        const int type = in.TXT_int_scan();
        if (in.cur == before) break;  // a word that is no number
        if (type < match_type_min || type > match_type_max) {
          DSF_NonFatalError(in, "MATCH road type %d is out of range; the entry is ignored.\n", type);
          continue;
        }
        // Type 5 with in becomes 21, with io 23. Sorting is left to finish_junctions.
        list.push_back(type * 4 + flag);
      }
      break;
    }
    case 1:
    case 2: read_bone(bone_edge_left); break;
    case 3: read_bone(bone_edge_right); break;
    case 4: read_bone(bone_approach_left); break;
    case 5: read_bone(bone_approach_right); break;
    case 6: {
      RoadDef_t::Bone b;
      b.kind = bone_centroid;
      for (float& f : b.pt) f = in.TXT_flt_scan();
      j.bones.push_back(b);
      break;
    }
    case 7: {
      RoadDef_t::Bone b;
      b.kind = bone_bezier;
      b.leg = in.TXT_int_scan();
      b.dist = in.TXT_flt_scan();
      for (float& f : b.pt) f = in.TXT_flt_scan();
      for (float& f : b.dir) f = in.TXT_flt_scan();
      // Made unit length because AdjustFor and GetJuncBezierMinima use products of these
      // directions as cosines. A zero direction is kept as it is.
      const float l = std::sqrt(b.dir[0] * b.dir[0] + b.dir[1] * b.dir[1] + b.dir[2] * b.dir[2]);
      if (l > 0)
        for (float& f : b.dir) f /= l;
      j.bones.push_back(b);
      break;
    }
    case 8: {
      const int leg = in.TXT_int_scan();
      // The limit comes from the 8-bit field, not from the rule's degree. A leg without an anchor
      // bone simply leaves the offset without effect.
      if (leg < 0 || leg > max_degree) return reject("BEZIER_OFFSET leg out of range"), true;
      j.ref_leg = static_cast<std::int8_t>(leg);
      j.ref_dist = in.TXT_flt_scan();
      break;
    }
    // Stored as a cosine, so 60 degrees becomes 0.5 and AccumErrorForJunc rejects any leg whose
    // cosine falls below it.
    case 9: j.max_shear = std::cos(in.TXT_flt_scan() * deg_to_rad); break;
    case 10: {  // CUTBACK
      // The line replaces the defaults set when the rule was opened.
      j.cutbacks.clear();
      while (more_on_line(in)) {
        const char* before = in.cur;
        if (in.TXT_str_scan_match("none", 1) != 0)
          j.cutbacks.push_back(road_no_cutback);
        else
          j.cutbacks.push_back(in.TXT_flt_scan());
        // The value was pushed before it was known that nothing was read, so it is taken off
        // again.
        if (in.cur == before) {  // a word that is neither
          j.cutbacks.pop_back();
          break;
        }
      }
      if (j.cutbacks.size() != static_cast<std::size_t>(j.degree)) {
        DSF_NonFatalError(in, "Illegal cutback directive: wanted %d cutbacks but got %d.", j.degree,
                          static_cast<int>(j.cutbacks.size()));
        // Keeps one cutback per leg: extra values are dropped and missing ones become no cutback,
        // so three values for degree 4 leave the fourth leg without.
        j.cutbacks.resize(static_cast<std::size_t>(j.degree), road_no_cutback);
      }
      break;
    }
    case 11: {  // JUNCTION_MINIMA
      while (more_on_line(in)) {
        const char* before = in.cur;
        const float v = in.TXT_flt_scan();
        if (in.cur == before) break;
        // The flag is false, so MatchJunction subtracts the neighbours' intrusion before
        // comparing. Any value given here also stops finish_junctions from deriving minima from
        // the bones.
        j.minima.emplace_back(v, false);
      }
      // A centre has no fixed count, so -1 turns the check off. A wrong count is only logged, but
      // MatchJunction passes over a whole rule with too few.
      const int need = j.composite == junc_whole ? j.degree : j.composite == junc_approach ? 3
                       : j.composite == junc_corner                                   ? 2
                                                                                       : -1;
      if (need >= 0 && static_cast<int>(j.minima.size()) != need)
        DSF_NonFatalError(in, "Junction has wrong number of minima.  Needs %d, has %d.\n", need,
                          static_cast<int>(j.minima.size()));
      break;
    }
    case 12: {  // VERTEX
      float v[vertex_floats];
      for (float& f : v) f = in.TXT_flt_scan();
      // A vertex with hardly any weight is reported but still stored, because triangles refer to
      // vertices by their position.
      if (v[9] + v[11] + v[13] + v[15] <= weight_warn) in.TXT_xer_line();
      normalise_weights(v + 9, 2);
      j.verts.insert(j.verts.end(), std::begin(v), std::end(v));
      break;
    }
    case 13:
      // Selects the mesh that the following TRI and QUAD lines fill; only the first number goes
      // into the rule's shader set.
      mesh_key[0] = in.TXT_int_scan();
      mesh_key[1] = in.TXT_int_scan();
      j.shaders.insert(mesh_key[0]);
      break;
    case 14:
    case 15: {  // TRI, QUAD
      int idx[4] = {};
      const int n = which == 14 ? 3 : 4;
      const int verts = static_cast<int>(j.verts.size() / vertex_floats);
      for (int k = 0; k < n; ++k) idx[k] = in.TXT_int_scan();
      // Checked before the mesh is touched, so a refused line leaves nothing behind. Vertices must
      // come before the triangles that use them: 48 floats are three vertices, so indices 0 to 2
      // are valid.
      for (int k = 0; k < n; ++k)
        if (idx[k] < 0 || idx[k] >= verts) return reject("triangle index outside the rule's vertices"), true;
      std::vector<int>& mesh = j.meshes[{mesh_key[0], mesh_key[1]}];
      if (n == 3)
        mesh.insert(mesh.end(), idx, idx + 3);
      else
        mesh.insert(mesh.end(), {idx[0], idx[1], idx[2], idx[3], idx[0], idx[2]});
      break;
    }
    case 16: {  // JUNC_OBJECT
      RoadDef_t::JuncObj o;
      o.x = in.TXT_flt_scan();
      o.y = in.TXT_flt_scan();
      o.z = in.TXT_flt_scan();
      o.heading = in.TXT_flt_scan();
      o.draped = in.TXT_int_scan() > 0;
      for (int k = 0; k < 4; ++k) {
        o.bone[k] = in.TXT_int_scan();
        o.weight[k] = in.TXT_flt_scan();
      }
      std::string name;
      in.TXT_str_scan_space(&name);
      const asset_range r = load_objects(name);
      // An empty range means nothing was loaded; the object is then dropped before it reaches the
      // rule.
      if (r.start == r.end) return fail("We were not able to load any OBJs for the object %s\n", name.c_str()), true;
      o.models.push_back(r);
      normalise_weights(o.weight, 1);
      j.objects.push_back(std::move(o));
      // Marks this object as the last one read; the index counts within the current rule's
      // objects.
      last_kind = last_junc;
      last_index = j.objects.size() - 1;
      break;
    }
  }
  return true;
}

void road_def_reader::finish_junctions()
{
  for (std::size_t k = 0; k < def.junctions.size(); ++k) {
    RoadDef_t::Junction& j = def.junctions[k];
    // Minima given in the file take precedence over those derived from the bones.
    if (j.minima.empty()) GetJuncBezierMinima(&j, j.minima);
    // The reader is past the last line by now, so it is set back to the rule for the messages
    // below. The position is not restored afterwards.
    if (k < rule_lines.size()) in.cur = rule_lines[k];
    const std::size_t have = j.matches.size();
    std::size_t need = 0;
    switch (j.composite) {
      case junc_whole:
        need = static_cast<std::size_t>(std::max<int>(j.degree, 0));
        if (have != need)
          DSF_NonFatalError(in, "Junction problem: this plug is of degree %d but contains only %zd matching directives.\n",
                            j.degree, have);
        break;
      case junc_corner:
        need = 2;
        if (have != need)
          DSF_NonFatalError(in,
                            "Junction problem: this composite corner should have two matching directives but actually "
                            "has  %zd matching directives.\n",
                            have);
        break;
      case junc_approach:
        need = 1;
        if (have != need)
          DSF_NonFatalError(in,
                            "Junction problem: this composite corner should have one matching directives but actually "
                            "has  %zd matching directives.\n",
                            have);
        break;
      default:
        need = 0;
        if (have != need)
          DSF_NonFatalError(in,
                            "Junction problem: this composite corner should have no matching directives but actually "
                            "has  %zd matching directives.\n",
                            have);
        break;
    }
    // Missing lists are added empty and accept no leg, so a rule that is short of lists cannot
    // match; surplus lists are dropped. A centre keeps none, and MatchCenter does not look at
    // them.
    j.matches.resize(need);
    // junction_list_accepts uses a binary search, which needs ascending order.
    for (std::vector<int>& list : j.matches) std::sort(list.begin(), list.end());
  }
}
