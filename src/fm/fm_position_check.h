#pragma once
// The finiteness check of an aircraft's position, shared by the full
// simulation and the position pass.
class flt_class;

// One check: the first line of the report for x, y and z, the source file
// and line named in each report.
struct fm_position_check {
  const char* text[3];
  const char* source;
  int line[3];
};

// Keeps the present position as the one a lost aircraft falls back to.
void fm_keep_good_position(flt_class& f);

// A computer-flown or remote aircraft that went non-finite must not end the
// program: it is held at its last good position with its motion stopped
// (and a sound attitude), asked to be re-placed, and logged once; `what`
// names the check that caught it.
void fm_freeze_lost_aircraft(flt_class& f, const char* what);

// Tests local x, y and z after conversion to single precision (a finite
// double beyond float range counts as infinite). For the user's aircraft
// each bad axis raises the crash alert, x first. Any other aircraft is
// frozen at its last good position, asked to be re-placed, and logged once:
// a computer-flown or remote aircraft must not end the program. True when
// the position was bad.
bool fm_check_position(flt_class& f, const fm_position_check& check);
