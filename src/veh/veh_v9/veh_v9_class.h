#pragma once
// The version-9 mirror: an old binary aircraft file (versions 900 to 1001)
// as read, block by block, before it is converted into the current design.
// One global mirror serves every old file, on the main thread only.
#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "veh/veh_v9/veh_v9_block_layout.h"
#include "veh/veh_v9/veh_v9_record_layouts.h"
#include "weapons/wpn.h"

class xmap_class;
struct obj_mod_struct;

// Each record type carries the table it is read by.
struct v9_block : v9_image<v9_block_bytes> {
  static constexpr std::span<const v9_field> fields = v9_block_fields;
};
struct veh_engn_prop_class_v9 : v9_image<v9_engn_prop_bytes> {
  static constexpr std::span<const v9_field> fields = v9_engn_prop_fields;
};
struct veh_wing_class_v9 : v9_image<v9_wing_bytes> {
  static constexpr std::span<const v9_field> fields = v9_wing_fields;
};
struct veh_part_class_v9 : v9_image<v9_part_bytes> {
  static constexpr std::span<const v9_field> fields = v9_part_fields;
};
struct veh_gear_class_v9 : v9_image<v9_gear_bytes> {
  static constexpr std::span<const v9_field> fields = v9_gear_fields;
};
// Doors and speed brakes.
struct veh_door_class_v9 : v9_image<v9_door_bytes> {
  static constexpr std::span<const v9_field> fields = v9_door_fields;
};
// Weapon and object attachments.
struct veh_att_class_v9 : v9_image<v9_att_bytes> {
  static constexpr std::span<const v9_field> fields = v9_att_fields;
};
struct veh_slid_class_v9 : v9_image<v9_slid_bytes> {
  static constexpr std::span<const v9_field> fields = v9_slid_fields;
};

// A panel instrument record: the file's image, then the texts that only
// the property lines give.
struct veh_panl_class_v9 : v9_image<v9_panl_bytes> {
  static constexpr std::span<const v9_field> fields = v9_panl_fields;
  std::string comment;
  std::string tooltip;
};

// An old-style object entry; the reader only resets them.
struct obj_class_v9 {
  obj_mod_struct* obj = nullptr;  // one reference held
};

inline constexpr int v9_obj_count = 24;
inline constexpr int v9_spotlights = 3;

// The property lines of newer files, ordered by byte-wise key comparison.
using v9_prop_map = std::map<std::string, std::string>;

class veh_class_v9 {
 public:
  v9_block blk;  // the whole-aircraft block
  std::vector<veh_engn_prop_class_v9> engn_prop;
  std::vector<veh_wing_class_v9> wing;
  std::vector<veh_part_class_v9> part;
  std::vector<veh_gear_class_v9> gear;
  std::vector<veh_door_class_v9> door;
  std::vector<veh_door_class_v9> sbrk;
  std::vector<veh_slid_class_v9> slid;
  std::vector<veh_panl_class_v9> panl;
  std::vector<veh_att_class_v9> wpna;
  std::vector<veh_att_class_v9> obja;
  std::vector<wpn_class> wpn;
  std::vector<obj_class_v9> obj;
  v9_prop_map props;
  // The names of the three cockpit spotlight data references.
  std::array<std::string, v9_spotlights> spotlight_ref;

  // Reads the body of an old binary aircraft file from the scanner, which
  // stands right after the five-byte header that check_file accepted with
  // version (its swap flag tells the byte order). On success the scanner is
  // left after the last byte read and the result is 1. A file too short for
  // its version or with an impossible panel record count gets a "Log.txt"
  // line, leaves the mirror and the scanner as they were, and gives 0.
  int read_v9_veh(xmap_class& scanner, int version);
  // The same on the body bytes themselves; big_endian for a file marked
  // "a"; *used (when given) receives the bytes read. what names the file in
  // the log line.
  int read_v9_veh(const unsigned char* body, std::size_t size, bool big_endian, int version,
                  std::size_t* used = nullptr, const std::string& what = std::string());

  // Versions 920 to 999: the per-failure electrical loads and buses from
  // the per-device values these files keep.
  void get_v9xx_esys();

 private:
  void reset_lists();
  void apply_repairs(int version);
};

// Versions 900 to 902: turns panel record i of the mirror, a generic
// instrument described by break points, scale and offset, into key frames.
void panl_convert_gen_ins(veh_class_v9& v9, int i);

// A default panel record of the reader.
veh_panl_class_v9 v9_default_panl();

extern veh_class_v9 pv9;
