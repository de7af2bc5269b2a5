/*
 * Answers whether a wing element, an engine or propeller, or a data-output row exists. The
 * design's counts and part flags give the basic answer through has_this_wing_new and
 * has_this_thru_new. For an aircraft in flight, has_this_wing_now also takes failures into
 * account, and use_data combines these tests for the first aircraft in flt.
 */
#include <cstddef>

#include "fm/flt.h"
#include "shell/alerts.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int fail_engine_separation = 270;  // + engine
constexpr int fail_wing_8 = 454;             // elements 8 to 19
constexpr int fail_misc_wing_1 = 466;        // elements 20 to 39
constexpr int fail_pylon_1a = 476;           // elements 40 to 55
constexpr int first_misc_wing = 20;
constexpr int first_pylon = 40;
constexpr int first_main_wing = 8;
constexpr int first_stab = 16;

bool part_in_use(const veh_class& v, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < v.part.size() && v.part[static_cast<std::size_t>(i)].part_specs_eq != 0;
}

// The engine kind of engine record i; -1, which no search matches, when the
// list has no such record.
int engine_kind(const veh_class& v, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < v.engn.size() ? v.engn[static_cast<std::size_t>(i)].type : -1;
}

}  // namespace

bool veh_class::has_this_wing_new(int i) const
{
  if (i < 0) return false;
  // Blades go by the propeller count alone; their own part_specs_eq is not looked at.
  if (i < veh_engines) return i < acf_num_prop;
  return part_in_use(*this, i);
}

// Kinds 0 to 2 go by the counts, while 3 to 6 also need a matching engine type. TIP answers to
// both 3 and 6, so those groups overlap. An unknown kind raises an alert.
bool veh_class::has_this_thru_new(int i, int kind) const
{
  const bool engine = i < acf_num_engn;
  const int k = engine_kind(*this, i);
  switch (kind) {
    case 0: return i < acf_num_prop || engine;
    case 1: return i < acf_num_prop;
    case 2: return engine;
    case 3: return engine && (k == RCP_CRB || k == RCP_INJ || k == TRB_FRE || k == ELE || k == TIP || k == TRB_FIX);
    case 4: return engine && (k == RCP_CRB || k == RCP_INJ);
    case 5: return engine && (k == JET_LOB || k == JET_HIB);
    case 6: return engine && (k == ROC || k == TIP);
    default:
      __MACIBM_alert(0, "Bad has_this_thru search type!", "", "", "", t_crash, "veh/veh_planes_veh", 1268);
      return false;
  }
}

int flt_class::has_this_wing_now(int i) const
{
  if (!veh_link || i < 0) return 0;
  const veh_class& d = *veh_link;
  // A separated engine takes its propeller along: failure 272 removes blade 2.
  if (i < veh_engines) return !broken(1, fail_engine_separation + i, 0) && i < d.acf_num_prop;
  int failure = -1;
  if (i < first_misc_wing)
    failure = fail_wing_8 + (i - first_main_wing);
  else if (i < first_pylon)
    failure = fail_misc_wing_1 + (i - first_misc_wing);
  else if (i < part_index_fuselage)
    failure = fail_pylon_1a + (i - first_pylon);
  // From the fuselage index up no failure applies: failure is still -1, and the part's own flag
  // decides.
  if (failure >= 0 && broken(1, failure, 0)) return 0;
  return part_in_use(d, i);
}

bool use_data(int selector, int i)
{
  if (flt.empty() || veh.empty() || !flt[0].veh_link) return false;
  const flt_class& f = flt[0];
  const veh_class& d = *f.veh_link;
  const veh_class& v0 = veh[0];
  // The range test comes first so that an index beyond the engines cannot pick up some other
  // failure number.
  const bool separated = i >= 0 && i < veh_engines && f.broken(1, fail_engine_separation + i, 0);
  const bool engine = i < d.acf_num_engn;
  const int k = engine_kind(d, i);
  switch (selector) {
    case 0: return !separated && (i < d.acf_num_prop || engine);
    case 1: return !separated && i < d.acf_num_prop;
    case 2: return !separated && engine;
    case 3: return !separated && d.has_this_thru_new(i, 3);
    case 4: return !separated && d.has_this_thru_new(i, 4);
    case 5: return !separated && engine && (k == JET_LOB || k == JET_HIB);
    case 6: return !separated && engine && (k == ROC || k == TIP);
    case 100:
      return i >= 0 && static_cast<std::size_t>(i) < v0.gear.size() && v0.gear[static_cast<std::size_t>(i)].gear_type != 0;
    // Entry 3 asks for wing element 11. Entries outside the eight main wings have nothing to test
    // and count as present.
    case 101: return i >= 0 && i < 8 ? f.has_this_wing_now(first_main_wing + i) != 0 : true;
    case 102: return i >= 0 && i < 4 ? f.has_this_wing_now(first_stab + i) != 0 : true;
    case 103: return i < v0.acf_num_generators;
    case 104: return i < v0.acf_num_batteries;
    case 105: return i < v0.acf_num_inverters;
    default: return true;
  }
}
