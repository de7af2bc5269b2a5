/*
 * Fixes the binary contract between the simulator and the plug-in manager. The simulator fills one
 * table with a version, a size and its function addresses, and the manager calls back through the
 * slots. Because a slot is found by its offset, the order of the fields is part of the contract,
 * and the assertions at the end stop the build when the count or the packing drifts.
 */
#pragma once
// The table of host callbacks the simulator hands to the plug-in manager by
// address: two header words, then one plain function pointer per slot in a
// fixed order. Both sides include this header; the layout is native (the
// manager is always our own build), so on x86_64 each slot is 8 bytes wide.
#include <cstddef>
#include <cstdint>

// Written into the table's version field by ZVP_fill_hooks.
inline constexpr int zvpm_hooks_version = 10;
// Must grow with every slot added to the table, or the assertions below fail.
inline constexpr int zvpm_hooks_slots = 69;

// How a plug-in wants an aircraft drawn: eleven 4-byte fields, of which the
// host copies as many bytes as `size` says (at most the whole record).
struct ZVPMPlaneDrawState_t {
  // Counts its own 4 bytes as well: a size of 12 covers this field, gear and flap.
  std::int32_t size;
  float gear;
  float flap;
  float spoiler;
  float speed_brake;
  float slat;
  float wing_sweep;
  float thrust;
  float yoke_pitch;
  float yoke_heading;
  float yoke_roll;
};
// Eleven fields of 4 bytes make 44, so this also proves there is no padding.
static_assert(sizeof(ZVPMPlaneDrawState_t) == 44);

using zvpm_object = void*;
using zvpm_object_loaded_f = void (*)(zvpm_object object, void* refcon);
using zvpm_object_path_f = void (*)(const char* path, void* refcon);

// Inserting, removing or moving a slot shifts those behind it, so both sides must then be built
// again. The initialiser in ZVP_fill_hooks follows this same order and has to change along with
// it.
struct zvpm_host_callbacks {
  std::int32_t version;
  // Bytes in the whole table, header included: 8 + 69 * 8 = 560 with 8-byte pointers.
  std::int32_t size;
  void (*get_screen_size)(int* width, int* height);
  void (*get_mouse_location)(int* x, int* y, int raw);
  void (*set_graphics_state)(int fog, int texture_units, int lighting, int alpha_testing,
                             int alpha_blending, int depth_testing, int depth_writing);
  void (*bind_texture_2d)(int texture, int unit);
  void (*generate_texture_ids)(int* ids, int count);
  int (*get_texture)(int kind);
  // Each of the three outputs may be null when the plug-in does not want it; the same holds for
  // the reverse conversion below.
  void (*world_to_local)(double lat, double lon, double ele, double* x, double* y, double* z);
  void (*local_to_world)(double x, double y, double z, double* lat, double* lon, double* ele);
  void (*draw_translucent_dark_box)(int left, int top, int right, int bottom);
  void (*draw_string)(float* rgb, int x, int y, const char* text, int* wrap_width, int font);
  void (*draw_number)(float* rgb, int x, int y, double value, int digits, int decimals,
                      int show_sign, int font);
  void (*get_font_dimensions)(int font, int* char_width, int* char_height, int* digits_only);
  float (*get_elapsed_time)();
  void (*read_camera_position)(float* x, float* y, float* z, float* pitch, float* heading,
                               float* roll, float* zoom);
  // The angles come as pitch, roll, heading here but as heading, pitch, roll in draw_object; all
  // are floats, so the compiler will not notice a mix-up.
  void (*draw_plane)(int slot, float x, float y, float z, float pitch, float roll, float heading,
                     int placement, ZVPMPlaneDrawState_t* state);
  void (*load_plane)(int slot, const char* path, const char* unused);
  void (*get_plane_name)(int slot, char* full_path, char* file_name);
  int (*count_planes)();
  void (*load_airport)(const char* id);
  int (*simulate_key_press)(int unused, int character);
  void (*speak_string)(const char* text);
  void (*command_key_stroke)(int key);
  void (*command_button_press)(const int* buttons, int release, int hold);
  // No length is passed here or for get_prefs_path, so the caller must supply a buffer that is
  // large enough.
  void (*get_system_path)(char* path);
  void (*get_prefs_path)(char* path);
  void (*get_versions)(int* program, int* interface);
  int (*get_language)();
  void (*debug_string)(const char* text);
  int (*create_menu)(int parent_menu, int parent_item, const char* title);
  int (*append_menu)(int menu, int item, const char* title, int unused);
  void (*set_menu_title)(int menu, int item, const char* title, int unused);
  void (*destroy_menu)(int menu);
  void (*reinit_flight)(int start, int unused);
  void (*shift_scenery)();
  int (*get_first_nav_aid)();
  int (*get_next_nav_aid)(int ref);
  int (*find_first_nav_aid_of_type)(int type);
  int (*find_last_nav_aid_of_type)(int type);
  int (*find_nav_aid)(const char* name, const char* id, float* lat, float* lon, int* frequency,
                      int type_mask);
  void (*get_nav_aid_info)(int ref, int* type, float* lat, float* lon, float* height, int* frequency,
                           float* heading, char* id, char* name, char* in_region);
  int (*count_fms_entries)();
  int (*get_displayed_fms_entry)();
  int (*get_destination_fms_entry)();
  void (*set_displayed_fms_entry)(int entry);
  void (*set_destination_fms_entry)(int entry);
  void (*get_fms_entry_info)(int entry, int* type, char* id, int* ref, int* altitude, float* lat,
                             float* lon);
  void (*set_fms_entry_info)(int entry, int ref, int altitude);
  void (*set_fms_entry_lat_lon)(int entry, float lat, float lon, int altitude);
  void (*clear_fms_entry)(int entry);
  int (*get_gps_destination_type)();
  int (*get_gps_destination)();
  void (*display_modal_alert)(const char* l1, const char* l2, const char* l3, const char* l4);
  void (*display_init_string)(const char* text);
  // A command travels as a pointer-sized integer, and the three calls below take the value
  // returned here.
  std::intptr_t (*find_create_command)(const char* name, const char* description, int create);
  void (*do_command_begin)(std::intptr_t command);
  void (*do_command_continue)(std::intptr_t command);
  void (*do_command_end)(std::intptr_t command);
  int (*allocate_probe)();
  // The answer is 1 even when in or out is null and nothing was written, so it cannot serve as a
  // success test. The arrays hold three floats each, and normal, velocity and wet may be null.
  int (*probe_y)(int probe, float* in, float* out, float* normal, float* velocity, int* wet);
  void* (*find_symbol)(const char* name);
  float (*measure_string)(int font, const char* text, int length);
  void (*remove_menu_item)(int menu, int item);
  // Gives null for a null path. A handle obtained here or from load_object_async is given back
  // through unload_object.
  zvpm_object (*load_object)(const char* path);
  void (*draw_object)(zvpm_object object, float x, float y, float z, float heading, float pitch,
                      float roll, int lighting, int earth_relative);
  void (*unload_object)(zvpm_object object);
  // The enumerator runs once per path found, before this returns, and must copy a path it wants to
  // keep.
  int (*lookup_objects)(const char* path, float lat, float lon, zvpm_object_path_f enumerator,
                        void* refcon);
  int (*load_data_file)(int kind, const char* path);
  int (*save_data_file)(int kind, const char* path);
  // Returns before the object is read; the callback receives the handle later on the main thread,
  // with refcon passed through unchanged. The assertion below names this field as the last slot,
  // so appending another means changing that name too.
  void (*load_object_async)(const char* path, zvpm_object_loaded_f callback, void* refcon);
};

// Two header words, then the slots back to back with no padding.
inline constexpr std::size_t zvpm_hooks_header = 2 * sizeof(std::int32_t);
// Two 4-byte words end at offset 8, already aligned for a pointer.
static_assert(offsetof(zvpm_host_callbacks, get_screen_size) == zvpm_hooks_header);
// With 8-byte pointers the last slot starts at 8 + 68 * 8 = 552.
static_assert(offsetof(zvpm_host_callbacks, load_object_async) ==
              zvpm_hooks_header + (zvpm_hooks_slots - 1) * sizeof(void*));
// The size check catches anything added behind the last slot, which the offset checks alone would
// miss.
static_assert(sizeof(zvpm_host_callbacks) == zvpm_hooks_header + zvpm_hooks_slots * sizeof(void*));
