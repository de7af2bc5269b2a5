#pragma once
// One call of the switch dispatcher (update_dashbool) and the mouse model
// every switch shares. A panel call tests the pointer against the current
// instrument (inst) and draws the frame it ends with; a command call acts
// as a click would and draws nothing. Main thread only.

// The standard switch box, half-size in instrument units.
inline constexpr float sw_box = 12.0f;

class flt_class;

struct switch_call {
  int type = 0;
  int index = 0;       // the engine, battery, tank ... the switch acts on
  bool panel = false;  // drawn on the panel rather than called by a command
  int frame = -1;      // the frame to show; -1 draws nothing
  int top = -1;        // the highest frame; -1 draws nothing

  void show(int shown, int highest)
  {
    frame = shown;
    top = highest;
  }

  // The pointer is over the box of half-width hw and half-height hh around
  // (x, y), which sets the button or hand cursor. Always false for a
  // command call.
  bool hover(float hw = sw_box, float hh = sw_box, float x = 0.0f, float y = 0.0f) const;
  // Clicked over the box this frame, or a command call.
  bool click(float hw = sw_box, float hh = sw_box, float x = 0.0f, float y = 0.0f) const;
  // The same, but for a command call only when the switch accepts one.
  bool click_panel_only(float hw = sw_box, float hh = sw_box) const;
  // The button is down over the box (every frame while it stays down), or
  // a command call.
  bool press(float hw = sw_box, float hh = sw_box, float x = 0.0f, float y = 0.0f) const;
  // A knob split by the diagonal through its centre: -1 on a click in the
  // lower-left half, +1 in the upper-right half, 0 otherwise and for every
  // command call. The turning cursor follows the pointer over the box.
  int knob_step(float r = sw_box) const;
  // The same split by the horizontal through the centre: +1 above, -1 below.
  int vertical_step(float r = sw_box) const;
};

// The user's aircraft's flight state, or null when there is none.
flt_class* sw_user();

// The families of switches, each false for a type it does not serve.
bool switch_toggles(switch_call& c);
bool switch_engines(switch_call& c);
bool switch_gear(switch_call& c);
bool switch_autopilot(switch_call& c);
bool switch_weapons(switch_call& c);
