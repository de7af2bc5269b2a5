#pragma once
// What pressing, dragging, releasing and turning the wheel on a cockpit
// manipulator does to its data references and commands. The hit test that
// finds the manipulator is obj_cockpit_click's.
//
// A command run from here may release the cockpit object, which forgets the
// held manipulator (manip_forget) in the middle of a step: every step reads
// what it needs from the manipulator before it runs a command and checks
// that the manipulator is still held afterwards.
#include <atomic>
#include <cstdint>
#include <vector>

#include "obj/obj_manip.h"

struct obj_mod_struct;

// The click state kept between frames.
struct obj_click_state {
  obj_manipulation_struct* last = nullptr;  // pressed and still held; points into last_obj's manips
  // Atomic because objects of every kind are destroyed on loading threads
  // too, and each destruction asks whether it is this one.
  std::atomic<const obj_mod_struct*> last_obj{nullptr};
  double axis1[4] = {};  // first screen segment of a drag: start x, y, end x, y (window pixels)
  double axis2[4] = {};  // second segment, two-direction drag only
  int32_t had_pos_c = 0;  // the positive command of a command axis is held
  int32_t had_neg_c = 0;  // the negative one is
  // Commands still held by a manipulator whose object went away; released
  // at the next click step on the main thread.
  std::vector<int32_t> orphan_cmds;
};

// A data reference as a manipulator reads it: 0 when empty, 1 or 0 for a
// command by whether it is held.
float manip_dref_get(const data_ref& r);
// Writes the value; nothing for an empty or command reference. Integer
// targets take the nearest integer.
void manip_dref_set(const data_ref& r, double value);

// Where the mouse stands along a segment (x0, y0, x1, y1): 0 at its start,
// 1 at its end, outside [0, 1] beyond them. False for a segment of no length.
bool manip_segment_pos(const double seg[4], const float mouse[2], float& t);

// Value limited as a delta manipulator limits it: below lo gives lo, above
// hi gives hi.
double manip_delta_limit(double value, double lo, double hi);
// Value brought into [lo, hi] by whole turns of hi - lo, as a wrap
// manipulator turns. False (nothing to write) when hi does not exceed lo
// or the value is no finite number.
bool manip_wrap_into(double& value, double lo, double hi);

// The press of m at the mouse. screen_axis is m's axis as it shows on the
// screen (window pixels), used by the drag-axis and command-axis kinds.
void manip_press(obj_click_state& s, obj_manipulation_struct& m, const obj_mod_struct* obj, const float mouse[2],
                 const float screen_axis[2]);
// One frame of the held manipulator with the button down; dt is the frame time.
void manip_drag(obj_click_state& s, const float mouse[2], float dt);
// The button came up: the held manipulator lets go.
void manip_release(obj_click_state& s);
// Wheel notches (positive: up) over a delta or wrap manipulator step it by
// its click step per notch. True when the manipulator took them.
bool manip_wheel(const obj_manipulation_struct& m, int notches);

// The object is going away or being read anew: its held manipulator is
// dropped and any command it holds waits in orphan_cmds.
void manip_forget(obj_click_state& s, const obj_mod_struct* obj);
// Releases the commands left by a forgotten manipulator.
void manip_release_orphans(obj_click_state& s);
