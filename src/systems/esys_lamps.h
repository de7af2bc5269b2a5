#pragma once
// The exterior lamps' brightness: each moves toward what its switch asks,
// while the lamp works, at most a given step at a time.
class flt_class;

// Which of the lamp groups can light now. `mode` is that of
// flt_class::broken: 1 also asks whether the lamp has power (and books its
// current), 0 asks only for failures.
struct esys_lamps_working {
  bool landing = true;
  bool generic = true;
  bool taxi_can = true;
};
esys_lamps_working esys_lamps_work(const flt_class& f, int mode);

// Moves every lamp's brightness toward its target by at most `step`.
void esys_lamps_travel(flt_class& f, const esys_lamps_working& working, int mode, float step);

// A flight starts with the lamps that are switched on at full brightness
// and the others dark: the 0.3-second travel is for switches moved during
// the flight. The buses are not solved before the first frame, so only
// failures and the gear can keep a lamp dark here.
void esys_lamps_at_start(flt_class& f);
