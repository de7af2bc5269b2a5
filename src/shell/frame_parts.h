#pragma once
// The simulator's frame does more than the editors' frames; each program
// says which parts it runs.

struct app_frame_parts {
  // Network, sound, plug-ins, statistics, scenery loading, background work,
  // data output and replay; without them the frame waits up to 16 ms for
  // input every time.
  bool world;
  // The mouse help of the open window, run by the interface step (the
  // simulator runs it from its own update instead).
  bool gui_mouse_help;
};

// Defined by each program.
const app_frame_parts& APP_frame_parts();
