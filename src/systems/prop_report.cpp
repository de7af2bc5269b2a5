/*
 * Writes the propeller section of the cycle dump as aligned text to the stream cyc. The force
 * routine calls the header before its blade loop and the element heading at the start of each
 * pass. The header also switches the stream to fixed notation, which the element heading relies
 * on, so it has to come first. Nothing in the flight state is changed.
 */
#include "systems/prop_report.h"

#include <iomanip>
#include <string>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr char bullet = static_cast<char>(0xA5);

void bullets(int n) { cyc << std::string(static_cast<std::size_t>(n), bullet); }

// The width applies only to the next output, so it is set for each number. In fixed notation
// 3.14159 prints as 3.14 behind three spaces; a longer number widens the column and is not cut.
void num(float x, int width = 7, int precision = 2) { cyc << std::setw(width) << std::setprecision(precision) << x; }

// The unit text carries its own line end.
void line(const char* label, float x, const char* unit, int width = 7, int precision = 2)
{
  cyc << label;
  num(x, width, precision);
  cyc << unit;
}

}  // namespace

// Needs a linked design with part and propeller records at p, as it indexes them without a check.
void prop_report_header(flt_class& f, const flt_engn_class& e, int p, const fm_vec3& hub_air, float v, float vp)
{
  const veh_class& d = *f.veh_link;
  const veh_part_class& pt = d.part[static_cast<std::size_t>(p)];
  cyc << std::fixed << "\n";
  bullets(100);
  cyc << "\n";
  bullets(100);
  cyc << "\n";
  bullets(3);
  cyc << partname(p);
  bullets(86);
  cyc << "\n";
  bullets(100);
  cyc << "\n";
  bullets(100);
  cyc << "\n";
  // A direction of exactly 0 is reported as counter-clockwise.
  cyc << "\tThe prop is turning " << (d.prop[static_cast<std::size_t>(p)].prop_dir > 0.0f ? "clockwise" : "counter-clockwise")
      << " at ";
  num(e.point_tacrad);
  cyc << " rad per sec.\n\n";
  line("\tX location of the pivot-point of the thrust vector  :", pt.part_x, " m.\n");
  line("\tY location of the pivot-point of the thrust vector  :", pt.part_y, " m.\n");
  line("\tZ location of the pivot-point of the thrust vector  :", pt.part_z, " m.\n");
  cyc << "\n";
  line("\tX location of the prop hub\t\t\t\t\t\t\t:", e.location_x_mtr, " m.\n");
  line("\tY location of the prop hub\t\t\t\t\t\t\t:", e.location_y_mtr, " m.\n");
  line("\tZ location of the prop hub\t\t\t\t\t\t\t:", e.location_z_mtr, " m.\n");
  cyc << "\n";
  line("\tthis_flt->vx_air_on_acf\t\t\t\t\t\t\t\t:", f.vx_air_on_acf, " m/s.\n");
  line("\tthis_flt->vy_air_on_acf\t\t\t\t\t\t\t\t:", f.vy_air_on_acf, " m/s.\n");
  line("\tthis_flt->vz_air_on_acf\t\t\t\t\t\t\t\t:", f.vz_air_on_acf, " m/s.\n");
  cyc << "\n";
  line("\tvx air acting on prop in prop coord sys\t\t\t\t:", hub_air.x, " m/s.\n");
  line("\tvy air acting on prop in prop coord sys\t\t\t\t:", hub_air.y, " m/s.\n");
  line("\tvz air acting on prop in prop coord sys\t\t\t\t:", hub_air.z, " m/s.\n");
  cyc << "\n";
  line("\tthis_flt->Prad\t\t\t\t\t\t\t\t\t\t:", f.Prad, " deg/s/s.\n");
  line("\tthis_flt->Qrad\t\t\t\t\t\t\t\t\t\t:", f.Qrad, " deg/s/s.\n");
  line("\tthis_flt->Rrad\t\t\t\t\t\t\t\t\t\t:", f.Rrad, " deg/s/s.\n");
  cyc << "\n";
  line("\tTotal speed of the disc\t\t\t\t\t\t\t\t:", v, " m/s.\n", 7, 4);
  line("\tAirflow sideways into disc\t\t\t\t\t\t\t:", vp, " m/s.\n", 7, 4);
  line("\tAirflow thru the disc before wash\t\t\t\t\t:", hub_air.y, " m/s.\n", 7, 4);
  cyc << "\n";
  // These repeat hub_air under other axis names: the label Vz is the shaft axis y, and Vy is the
  // disc axis z.
  line("\tGeometric Vz (air into the disc, pure geo)\t\t\t:", hub_air.y, " m/s.\n");
  line("\tGeometric Vx (air attacking to the right)\t\t\t:", hub_air.x, " m/s.\n");
  line("\tGeometric Vy (air attacking up from below)\t\t\t:", hub_air.z, " m/s.\n");
  cyc << "\n";
  // The header runs before the blade loop, so this is the value left by the previous step.
  line("\tTotal 'mixed' propwash INCREASE in speed behind prop:", e.DVinc, " m/s, pos in from ahead.\n");
}

void prop_report_element(int p, int i, int els)
{
  cyc << "\n\n";
  bullets(100);
  bullets(3);
  cyc << partname(p) << " BLADES, RADIAL ELEMENT ";
  // Elements count from 0 in the code and from 1 in the report.
  num(static_cast<float>(i + 1), 2, 0);
  cyc << " of ";
  num(static_cast<float>(els), 2, 0);
  bullets(54);
  cyc << "\n";
  bullets(100);
  cyc << "\n\n";
}
