/*
 * Measures pitch and yaw stability by turning the user's aircraft one degree and printing the
 * moments that result. A request goes from requested to displaced when the attitude is offset, and
 * back to idle once the report is written. The forces must be computed between those two steps,
 * because the report prints the moments and coefficients as they stand. Both axes can be probed
 * together and then share one report.
 */
#include <cstdio>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

constexpr int probe_idle = 0;
constexpr int probe_displaced = 1;
constexpr int probe_requested = 2;

void separator_line()
{
  for (int i = 0; i < 100; ++i) cyc.put(static_cast<char>(0xA5));
  cyc.put('\n');
}

}  // namespace

// The probe requests are process-wide; only the user's aircraft takes them,
// which keeps them on the main thread and out of the other aircraft's jobs.
void flt_class::stab_probe_displace()
{
  if (!is_user_acf) return;
  bool moved = false;
  if (stg.stab_ptch_test == probe_requested) {
    // Marking it displaced at once keeps the offset to a single degree, however often this is
    // called.
    stg.stab_ptch_test = probe_displaced;
    theta = fm_wrap_180(theta + 1.0f);
    moved = true;
  }
  if (stg.stab_hdng_test == probe_requested) {
    stg.stab_hdng_test = probe_displaced;
    // Left is a smaller heading, and the wrap keeps it in range: 0.4 becomes 359.4.
    psi = fm_wrap_360(psi - 1.0f);
    moved = true;
  }
  // The quaternion must follow the changed angles, and one rebuild covers both offsets. The
  // aircraft is not turned back here or in the report.
  if (moved) fm_quat_from_euler(psi, theta, phi, q);
}

bool flt_class::stab_probe_pending() const
{
  // True between the offset and the report; a request not yet carried out does not count.
  return is_user_acf && (stg.stab_ptch_test == probe_displaced || stg.stab_hdng_test == probe_displaced);
}

void flt_class::stab_probe_report()
{
  if (!is_user_acf) return;
  // Read once up front, since the states are reset at the end and each section below depends on
  // them.
  const bool pitch = stg.stab_ptch_test != probe_idle;
  const bool heading = stg.stab_hdng_test != probe_idle;
  const veh_class& v = *veh_link;
  // Must hold the longest formatted text, because snprintf would cut off the end and its newline.
  char line[400];
  cyc << '\n';
  separator_line();
  // Completes the parenthesis opened by either heading line. It is a format taking one number, the
  // centre of gravity's offset.
  const char* tail = " KIAS, CG=%7.2f m from ref, pos aft) to find the stability derivative!\n";
  if (pitch) {
    std::snprintf(line, sizeof line, "OK I have offset the  pitch  by exactly 1 degree  up  (at %7.2f", equivalent_airspeed_kt);
    cyc << line;
    std::snprintf(line, sizeof line, tail, cgz_ref_to_default);
    cyc << line;
  }
  if (heading) {
    std::snprintf(line, sizeof line, "OK I have offset the heading by exactly 1 degree left (at %7.2f", equivalent_airspeed_kt);
    cyc << line;
    std::snprintf(line, sizeof line, tail, cgz_ref_to_default);
    cyc << line;
  }
  cyc << '\n';
  if (pitch) cyc << "Pitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n";
  if (heading) cyc << " Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n";
  cyc << '\n';
  if (pitch) {
    std::snprintf(line, sizeof line, "\tM   =%10.2f N*m.     (pitch-moment when offset by 1 degree)\n", M_total);
    cyc << line;
  }
  if (heading) {
    std::snprintf(line, sizeof line, "\tN   =%10.2f N*m.     (yaw-moment when offset by 1 degree)\n", N_total);
    cyc << line;
  }
  std::snprintf(line, sizeof line,
                "\tSref=%10.2f m*m.     (total wing area of the craft, based on all flying surfaces with a dihedral of "
                "less than 45 degrees, meaning wings and horizontal stabs but not vertical stabs)\n",
                v.acf_S_ref);
  cyc << line;
  if (pitch) {
    std::snprintf(line, sizeof line,
                  "\tCref=%10.2f m.       (average chord\tof the craft, based on all flying surfaces with a dihedral "
                  "of less than 45 degrees, meaning wings and horizontal stabs but not vertical stabs)\n",
                  v.acf_C_ref);
    cyc << line;
  }
  if (heading) {
    std::snprintf(line, sizeof line,
                  "\tBref=%10.2f m.       (wingspan of the craft, checking all flying surfaces with a dihedral of "
                  "less than 45 degrees, meaning wings and horizontal stabs but not vertical stabs)\n",
                  v.acf_B_ref);
    cyc << line;
  }
  std::snprintf(line, sizeof line, "\tQ   =%10.2f N/(m*m). (dynamic pressure at current flight condition)\n", Qstatic);
  cyc << line;
  // Takes the coefficient twice: as it stands it is the value per degree, because the offset was
  // one degree, and times fm_rad_to_deg it is per radian. A C_m of -0.02 prints as about -1.146
  // per radian.
  const char* coef = "%10.5f.         (stability derivative from the equation above, /degree, or %10.5f/radian).\n";
  if (pitch) {
    cyc << "so Cm =";
    std::snprintf(line, sizeof line, coef, C_m, C_m * fm_rad_to_deg);
    cyc << line;
  }
  if (heading) {
    cyc << "so Cn =";
    std::snprintf(line, sizeof line, coef, C_n, C_n * fm_rad_to_deg);
    cyc << line;
  }
  separator_line();
  cyc << '\n';
  // Going idle ends the probe, so stab_probe_pending turns false and the report is not repeated
  // until a new request.
  stg.stab_ptch_test = probe_idle;
  stg.stab_hdng_test = probe_idle;
}
