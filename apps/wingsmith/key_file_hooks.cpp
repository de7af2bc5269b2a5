#include "input/key_app_hooks.h"

// The airfoil editor always runs on its default bindings.
const app_key_file& APP_key_file()
{
  static const app_key_file file{nullptr, false};
  return file;
}
