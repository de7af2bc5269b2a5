#pragma once
// The three programs share one start-up; each says which parts it runs.

struct app_startup_parts {
  const char* build_name;      // on the log header's build line, e.g. "Zarvex "
  bool plugins_and_sound;      // the plug-in system, sound and speech
  bool objects_and_aircraft;   // the object library and the 20 aircraft slots
  // Without "interface.png" the simulator cannot go on; an editor warns and
  // shows grey in its place, so unsaved work is never lost to it.
  bool interface_picture_required;
};

// Defined by each program.
const app_startup_parts& APP_startup_parts();
