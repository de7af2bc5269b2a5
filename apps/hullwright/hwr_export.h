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

class veh_class;
class veh_part_class;

// How a part sits on the aircraft for the export: its angles in radians
// and its position in feet (none for the wing-like parts, already placed).
struct hwr_part_pose {
  double psi = 0, the = 0, phi = 0, px = 0, py = 0, pz = 0;
};
hwr_part_pose HWR_part_pose(const veh_part_class& b, int index);
// Point j of station s of a part on the aircraft, in metres.
void HWR_part_point(const veh_part_class& b, int s, int j, const hwr_part_pose& p, double out[3]);

// The whole aircraft goes out as "aircraft.obj" from the first draw of its
// view after a request (hwr_stg.obj_export_active), recorded through the
// drawing's object builder.
