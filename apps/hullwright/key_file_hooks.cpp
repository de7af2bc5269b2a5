#include "input/key_app_hooks.h"

// The editor's own bindings; lines naming commands it lacks are dropped.
const app_key_file& APP_key_file()
{
  static const app_key_file file{"Hullwright Keys.prf", false};
  return file;
}

// A new binding starts on undo, so it names a command the editor has; the
// editor has no floating windows for Return to close.
const app_key_window& APP_key_window()
{
  static const app_key_window window{"zav/operation/undo", 686.0f, 591.0f, false};
  return window;
}
