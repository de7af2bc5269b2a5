/*
 * Writes a readable dump of one flight-model cycle to cyc. The header method prints the
 * conditions, controls, attitude and rates; the totals method prints the summed forces, moments,
 * masses, accelerations and velocities. Both only read the aircraft's fields and show whatever
 * they hold at that moment, so call each once the values it prints have been worked out. Each
 * block ends with a flush.
 */
#include <algorithm>
#include <cstdio>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

// Above 127, so where char is signed this is held as a negative number; the byte put out is the
// same.
constexpr char rule_byte = static_cast<char>(0xA5);

void rule(int n)
{
  for (int i = 0; i < n; ++i) cyc.put(rule_byte);
}

void rule_line()
{
  rule(100);
  cyc.put('\n');
}

// Three rule bytes, the title, n more and a line feed.
void heading(const char* title, int n)
{
  rule(3);
  cyc << title;
  rule(n);
  cyc.put('\n');
}

// fmt goes straight to snprintf, so it must hold exactly one floating-point conversion and no
// other. Text beyond 199 characters is cut off.
void value_line(const char* fmt, double value)
{
  char line[200];
  std::snprintf(line, sizeof line, fmt, value);
  cyc << line;
}

}  // namespace

// Needs veh_link bound, as the design supplies the resting height and the number of thrust points.
void flt_class::cycle_dump_header()
{
  const veh_class& v = *veh_link;
  cyc << '\n';
  rule_line();
  rule_line();
  rule(3);
  value_line("AT TIME=%8.2f", xtim.total_running_time);
  // Brings the line to the 100 of rule_line: 3 rule bytes, 8 characters of label, 8 of number and
  // 81 more. A time of 100000 or above makes it longer.
  rule(81);
  cyc.put('\n');
  rule_line();
  rule_line();
  value_line("h       =%7.2f meters.\n", ele_mtr);
  char line[200];
  std::snprintf(line, sizeof line, "rho\t  =%7.4f kg/cubic meter, density ratio=%7.4f.\n", rho, sigma);
  cyc << line;
  value_line("vx      =%7.2f\n", local_vx);
  value_line("vy      =%7.2f\n", local_vy);
  value_line("vz      =%7.2f\n", local_vz);
  value_line("mach-1  =%7.2f m/s\n", speed_sound_ms);
  value_line("airspeed=%7.2f m/s\n", true_airspeed);
  value_line("mach    =%7.4f.\n", machno);
  cyc << '\n';
  value_line("flight control ptch=%7.4f ratio.\n", FC_ptch);
  value_line("flight control hdng=%7.4f ratio.\n", FC_hdng);
  value_line("flight control roll=%7.4f ratio.\n", FC_roll);
  cyc << '\n';
  value_line("psi=%7.2f deg.\n", psi);
  value_line("the=%7.2f deg.\n", theta);
  value_line("phi=%7.2f deg.\n", phi);
  cyc << '\n';
  value_line("alpha=%7.2f deg. (pos nose up)\n", alpha);
  value_line("beta =%7.2f deg. (pos nose right)\n", beta);
  cyc << '\n';
  // Rates are held in radians per second and printed in degrees: 0.1 shows as 5.73.
  value_line("P=%7.2f deg/second.\n", Prad * fm_rad_to_deg);
  value_line("Q=%7.2f deg/second.\n", Qrad * fm_rad_to_deg);
  value_line("R=%7.2f deg/second.\n", Rrad * fm_rad_to_deg);
  cyc << '\n';
  value_line("y-value of terrain under aircraft      =%7.2f m.\n", y_ground);
  value_line("resting height of aircraft above ground=%7.2f m.\n", v.acf_h_eqlbm);
  cyc << '\n';
  // Clamped so that the loop stays within the engine records and a negative count prints nothing.
  const int thrust_points = std::clamp(v.acf_num_thrustpoints(), 0, flt_engines);
  for (int i = 0; i < thrust_points; ++i) {
    const flt_engn_class& e = engn[static_cast<std::size_t>(i)];
    std::snprintf(line, sizeof line, "current vertcant[%d]=%7.2f deg.\n", i, e.rotor_vertical_cyclic_deg);
    cyc << line;
    std::snprintf(line, sizeof line, "current sidecant[%d]=%7.2f deg.\n", i, e.rotor_side_cyclic_deg);
    cyc << line;
  }
  cyc.flush();
}

// Jx, Jy and Jz are moments of inertia about the pitch, yaw and roll axes in that order, which is
// not the order they are printed in.
void flt_class::cycle_dump_totals(float Jx, float Jy, float Jz)
{
  cyc << '\n';
  rule_line();
  // The second argument is 97 less the length of the title, which makes the heading as wide as
  // rule_line: 3 + 48 + 49 = 100. The other headings follow the same sum, so change a title and
  // its count together.
  heading("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP", 49);
  rule_line();
  cyc << '\n';

  // One force block: names[i] labels values[i], so the two lists must stay in the same order. tail
  // is the count passed to heading.
  struct column {
    const char* title;
    int tail;
    const char* names[3];
    float values[3];
  };
  const column columns[] = {
      {"FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos aft/right/up)", 25,
       {"f_axial   =", "f_side    =", "f_normal  ="}, {faxil_prop, fside_prop, fnrml_prop}},
      {"FINAL GEAR FORCES, ALONG AIRCRAFT AXIS (pos aft/right/up)", 40,
       {"f_axial   =", "f_side    =", "f_vertical="}, {faxil_gear, fside_gear, fnrml_gear}},
      {"FINAL AERODYNAMIC FORCES, ALONG AIRCRAFT AXIS (pos aft/right/up)", 33,
       {"f_axial   =", "f_side    =", "f_normal  ="}, {faxil_aero, fside_aero, fnrml_aero}},
  };
  char line[200];
  for (const column& c : columns) {
    cyc << '\n';
    heading(c.title, c.tail);
    for (int i = 0; i < 3; ++i) {
      std::snprintf(line, sizeof line, "%s%10.2f N.\n", c.names[i], c.values[i]);
      cyc << line;
    }
    cyc << '\n';
  }

  cyc << '\n';
  heading("FINAL MOMENTS BEFORE ASSYMETRIC LOADING EFFECTS", 50);
  value_line("L         =%10.2f N-m, pos right.\n", L_total);
  value_line("M         =%10.2f N-m, pos up.\n", M_total);
  value_line("N         =%10.2f N-m, pos right.\n", N_total);
  cyc << '\n';

  cyc << '\n';
  heading("MASSES TO GET FROM FORCES TO ACCELERATIONS", 55);
  value_line("mass      =%10.2f kg (ice accretion will change mass and MI if present!\n", m_total);
  value_line("roll  MI  =%10.2f kg-m-m... M/mi=accel in RADIANS per sec.\n", Jz);
  value_line("pitch MI  =%10.2f kg-m-m... M/mi=accel in RADIANS per sec.\n", Jx);
  value_line("yaw   MI  =%10.2f kg-m-m... M/mi=accel in RADIANS per sec.\n", Jy);
  cyc << '\n';

  cyc << '\n';
  heading("FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos south/east/up)", 33);
  value_line("a_x=%7.2f m/ss.\n", local_ax);
  value_line("a_y=%7.2f m/ss.\n", local_ay);
  value_line("a_z=%7.2f m/ss.\n", local_az);
  cyc << '\n';

  cyc << '\n';
  heading("FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)", 29);
  // Degrees here, while a moment divided by its MI from the block above gives radians: 1 radian
  // per second squared shows as 57.30.
  value_line("Pdot (roll) =%7.2f deg/ss.\n", P_dot * fm_rad_to_deg);
  value_line("Qdot (pitch)=%7.2f deg/ss.\n", Q_dot * fm_rad_to_deg);
  value_line("Rdot (yaw)  =%7.2f deg/ss.\n", R_dot * fm_rad_to_deg);
  cyc << '\n';

  cyc << '\n';
  heading("FINAL TOTAL LINEAR VELOCITIES, ALONG GLOBAL AXIS (pos south/east/up)", 29);
  value_line("v_x=%7.2f m/s.\n", local_vx);
  value_line("v_y=%7.2f m/s.\n", local_vy);
  value_line("v_z=%7.2f m/s.\n\n", local_vz);
  cyc << "\n\n\n";
  cyc.flush();
}
