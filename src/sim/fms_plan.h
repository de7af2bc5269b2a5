#pragma once
// The flight plans of the two flight-management units.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/shared_constants.h"

inline constexpr int fms_entry_count = 500;
inline constexpr int fms_text_size = 150;
inline constexpr int fms_plan_count = 2;
inline constexpr int fms_file_version = 3;
// Where flight-plan files live; the file dialog starts there.
inline const std::string fms_plans_path = out_path + "FMS plans/";

class xfms_class {
 public:
  float fms_alt[fms_entry_count];
  char fms_id[fms_entry_count][fms_text_size];
  char fms_name[fms_entry_count][fms_text_size];
  std::int32_t fms_type[fms_entry_count];
  std::int32_t fms_found_type[fms_entry_count];
  std::int32_t fms_ref[fms_entry_count];  // index into the table of its kind
  float fms_lat[fms_entry_count];
  float fms_lon[fms_entry_count];
  float fms_ele[fms_entry_count];
  std::int32_t load_plan_request;
  std::int32_t save_plan_request;
  std::int32_t dest_entry;
  std::int32_t disp_entry;

  // Every entry empty, then entry 1 an airport with index 1, flown to and
  // shown: the plan holds no index into navigation tables that changed.
  void clear_plan();

  // The plan of a new flight: every entry empty, entry 1 an airport still
  // to be named, flown to and shown.
  void reset_plan();

  // A one-leg plan from where the user's aircraft is now to the airport id:
  // entry 0 its position, entry 1 the airport as the navigation data has
  // it (resolved type 0 when it is not there).
  void set_a_single_destination(const char* id);

  // Mode 0 reads the flight-plan file at path (relative to the install
  // folder) into this plan, mode 1 writes this plan to it. A file outside
  // the plans folder, one that cannot be written, or one that is missing,
  // has the wrong header, is cut short or holds a malformed entry, is
  // reported with an alert and changes nothing.
  void io_a_plan(int mode, const std::string& path);

 private:
  // Every entry empty; the destination and shown entries 1.
  void empty_entries();
};

// text into a plan's text field, cut to what the field holds.
void fms_set_text(char (&field)[fms_text_size], std::string_view text);

// Whether a path names a file inside the plans folder (sub-folders allowed,
// no climbing out of it).
bool fms_path_in_plans_folder(const std::string& path);

extern xfms_class xfms[fms_plan_count];
