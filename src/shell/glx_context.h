#pragma once
// The GLX side of the consoles: the visual, the swap interval, the first
// OpenGL state of a new context, and the loader contexts of workers.
#include <GL/glx.h>

inline constexpr int visual_attribute_count = 15;
// Anti-aliasing levels above this ask for sample buffers without a count.
inline constexpr int max_named_alias_level = 4;

// The visual request for anti-aliasing level `level` (0 to 4 name 0, 2, 4,
// 8 or 16 samples; 5 and above keep the template's sample buffers without
// a count).
void MACIBM_visual_attributes(int level, int attributes[visual_attribute_count]);

// Tries from `requested` down to level 0 and returns the first visual
// found, with its level in `obtained`; null when none.
XVisualInfo* MACIBM_choose_visual(int requested, int& obtained);

// Sets the swap interval the vsync preferences of reno ask for, on the
// current context; logs when the driver cannot.
void MACIBM_set_swap_interval();

// The state every new context starts from; multisampling is switched on
// when the visual has it.
void MACIBM_initial_gl_state(int multisample);

// The program's own additions to a new context's state.
void APP_cons_gl_defaults();
