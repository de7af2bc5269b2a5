#include "input/key_app_hooks.h"

// The editor's own bindings; lines naming commands it lacks are dropped.
const app_key_file& APP_key_file()
{
  static const app_key_file file{"Hullwright Keys.prf", false};
  return file;
}
