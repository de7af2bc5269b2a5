#pragma once
// The aircraft's bodies as object files of the older text format, one per
// part and carried weapon, in a folder named after the aircraft.
#include <string>

// The stem the files are named after: the aircraft file's name without its
// folder and its three-letter extension.
std::string HWR_export_name(const std::string& acf_path);
// The file of body index (weapon 0) or carried weapon index (weapon 1),
// relative to the install folder.
std::string HWR_export_file(const std::string& acf_path, int weapon, int index);
// The files veh_class::acf_to_obj could not write in its last run.
int HWR_export_failures();
