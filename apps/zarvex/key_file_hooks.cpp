#include "input/key_app_hooks.h"
#include "input/keys.h"

const app_key_file& APP_key_file()
{
  static const app_key_file file{key_file_name, true};
  return file;
}

// A new binding starts on no command; Return first closes a floating window.
const app_key_window& APP_key_window()
{
  static const app_key_window window{"sim/operation/none", 716.0f, 590.0f, true};
  return window;
}
