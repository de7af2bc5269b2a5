/*
 * Reads the body of an old binary aircraft file into the version-9 mirror. The scanner overload
 * works out the byte range and passes it to the overload on raw bytes, which first checks version,
 * panel count and total size, and only then resets the lists and decodes. One pointer moves
 * through the body: the aircraft block, the record lists in the order of the file plan, then the
 * property lines of newer files. Repairs come last. A refusal logs a line and returns 0 before
 * anything in the mirror has changed.
 */
#include <cassert>

#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "utl/stl_printf.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "veh/veh_v9/veh_v9_class.h"
#include "veh/veh_v9/veh_v9_file_plan.h"
#include "veh/veh_v9/veh_v9_props.h"

veh_class_v9 pv9;

namespace {

constexpr std::uint32_t panel_count_at = v9_block_at("v9:panel_count");
constexpr std::uint32_t panel_inst_3d_at = v9_block_at("_panel_inst_3d");
constexpr int panel_inst_3d_902 = 400;  // what versions up to 902 convert into `_panel_inst_3d`

bool version_listed(int version)
{
  // The version list ends with a 0, so version 0 itself is never found.
  for (const int* v = veh_versions_9; *v != 0; ++v)
    if (*v == version) return true;
  return false;
}

template <class Record>
void decode(const unsigned char*& at, bool big, Record& r)
{
  // at is a reference: each call moves the caller's pointer past the record, so the calls must
  // follow the order of the file.
  v9_decode(Record::fields, at, big, r.raw());
  at += Record::bytes;
}

template <class Record>
void decode(const unsigned char*& at, bool big, std::vector<Record>& list, int count)
{
  // The plan may fill fewer records than the list holds, and the rest keep their defaults, but it
  // must not ask for more.
  assert(static_cast<std::size_t>(count) <= list.size());
  for (int i = 0; i < count; ++i) decode(at, big, list[static_cast<std::size_t>(i)]);
}

void refuse(const std::string& what, const std::string& why)
{
  xer_write(stl_printf("Binary aircraft file %s not read: %s\n", what.empty() ? "(unnamed)" : what.c_str(),
                       why.c_str()));
}

}  // namespace

// Used for the initial panel list and for records added when the file has more. An ins_type of -1
// matches neither the group type nor a generic type in the panel conversion.
veh_panl_class_v9 v9_default_panl()
{
  veh_panl_class_v9 r;
  r.set_i32(v9_panl_at("digits"), 3);
  r.set_f32(v9_panl_at("v9:click_rad"), 10.0f);
  r.set_f32(v9_panl_at("rhe_step1"), 1.0f);
  r.set_f32(v9_panl_at("rhe_step2"), 1.0f);
  r.set_i32(v9_panl_at("ins_type"), -1);
  r.set_f32(v9_panl_at("ins_size"), 1.0f);
  return r;
}

void veh_class_v9::reset_lists()
{
  engn_prop.assign(v9_engn_prop_count, {});
  wing.assign(v9_wing_count, {});
  part.assign(v9_part_count, {});
  gear.assign(v9_gear_count, {});
  wpna.assign(v9_att_count, {});
  door.assign(v9_door_count, {});
  sbrk.assign(v9_sbrk_count, {});
  obja.assign(v9_att_count, {});
  slid.assign(v9_slid_count, {});
  panl.assign(v9_panl_count_902, v9_default_panl());
  wpn.assign(wpn_slots, wpn_class());
  // Each entry holds a reference, so it is released before assign overwrites the pointers.
  for (obj_class_v9& o : obj)
    if (o.obj != nullptr) obj_release_kill(o.obj);
  obj.assign(v9_obj_count, {});
  props.clear();
}

int veh_class_v9::read_v9_veh(xmap_class& scanner, int version)
{
  if (scanner.cur == nullptr || scanner.end == nullptr || scanner.cur > scanner.end) {
    refuse(scanner.path, "no data");
    return 0;
  }
  const auto* body = reinterpret_cast<const unsigned char*>(scanner.cur);
  // When cur equals end the size is 0, which passes the check above and is refused by the overload
  // below as too short for the aircraft block.
  const auto size = static_cast<std::size_t>(scanner.end - scanner.cur);
  std::size_t used = 0;
  if (read_v9_veh(body, size, scanner.swap == 1, version, &used, scanner.path) == 0) return 0;
  // Reached on success only, so a refused file leaves the scanner where it stood.
  scanner.cur += used;
  return 1;
}

int veh_class_v9::read_v9_veh(const unsigned char* body, std::size_t size, bool big_endian, int version,
                              std::size_t* used, const std::string& what)
{
  if (!version_listed(version)) {
    refuse(what, stl_printf("version %d is not a binary version", version));
    return 0;
  }
  // This also guards the read of the panel count below, which lies inside the aircraft block.
  if (body == nullptr || size < v9_block_bytes) {
    refuse(what, stl_printf("%zu bytes after the header, the aircraft block alone needs %u", body ? size : 0,
                            v9_block_bytes));
    return 0;
  }

  // Everything is checked before the mirror changes: the panel record count
  // of newer files must fit the bytes the file holds.
  int panel_count = v9_panl_count_902;
  if (version >= 920) {
    const unsigned char* p = body + panel_count_at;
    // The block is not decoded yet, so the count is taken from the raw bytes and the byte order is
    // handled here.
    const auto n = static_cast<std::int32_t>(big_endian ? UTL_get_be32(p) : UTL_get_le32(p));
    const std::size_t fixed = v9_plan_bytes(v9_file_plan(version, 0));
    // Dividing the bytes left over avoids an overflow that multiplying a huge count could cause.
    // If records took 300 bytes and 1000 were left, 3 would fit and a count of 4 would be refused.
    // A file shorter than the fixed part gets room 0; with a count of 0 it passes here and fails
    // the size check below.
    const std::size_t room = size < fixed ? 0 : (size - fixed) / v9_panl_bytes;
    if (n < 0 || static_cast<std::size_t>(n) > room) {
      refuse(what, stl_printf("version %d, panel record count %d for %zu bytes", version, n, size));
      return 0;
    }
    panel_count = n;
  }
  const std::vector<v9_file_block> plan = v9_file_plan(version, panel_count);
  const std::size_t need = v9_plan_bytes(plan);
  // Extra bytes are accepted, since newer files carry their property lines there.
  if (size < need) {
    refuse(what, stl_printf("version %d needs %zu bytes after the header, the file has %zu", version, need, size));
    return 0;
  }

  reset_lists();
  const unsigned char* at = body;
  decode(at, big_endian, blk);
  if (version <= 902) {
    // For these versions the count is fixed, and storing it in the block makes the resize below
    // agree with the plan.
    blk.set_i32(panel_count_at, v9_panl_count_902);
    blk.set_i32(panel_inst_3d_at, panel_inst_3d_902);
  }
  panl.resize(static_cast<std::size_t>(blk.i32(panel_count_at)), v9_default_panl());

  // No bounds are tested while decoding, because the size check above covered the whole plan.
  for (const v9_file_block& b : plan) {
    switch (b.list) {
      case v9_list::engn_prop: decode(at, big_endian, engn_prop, b.count); break;
      case v9_list::wing: decode(at, big_endian, wing, b.count); break;
      case v9_list::part: decode(at, big_endian, part, b.count); break;
      case v9_list::gear: decode(at, big_endian, gear, b.count); break;
      case v9_list::wpna: decode(at, big_endian, wpna, b.count); break;
      case v9_list::door: decode(at, big_endian, door, b.count); break;
      case v9_list::sbrk: decode(at, big_endian, sbrk, b.count); break;
      case v9_list::obja: decode(at, big_endian, obja, b.count); break;
      case v9_list::slid: decode(at, big_endian, slid, b.count); break;
      case v9_list::panl: decode(at, big_endian, panl, b.count); break;
    }
  }

  if (version >= 920) {
    // The lines start right after the last binary record, and the number of bytes they took is
    // added so that *used covers them too.
    at += v9_read_prop_lines(at, body + size, props);
    for (std::size_t i = 0; i < panl.size(); ++i) {
      panl[i].tooltip = propmap_get_string(props, "inst/%zu/tooltip", i);
      panl[i].comment = propmap_get_string(props, "inst/%zu/comment", i);
    }
  }

  // Runs once the records and the property lines are all in the mirror.
  apply_repairs(version);
  if (used != nullptr) *used = static_cast<std::size_t>(at - body);
  return 1;
}
