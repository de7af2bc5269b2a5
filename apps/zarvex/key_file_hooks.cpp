#include "input/key_app_hooks.h"
#include "input/keys.h"

const app_key_file& APP_key_file()
{
  static const app_key_file file{key_file_name, true};
  return file;
}
