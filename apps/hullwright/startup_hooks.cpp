/*
 * Supplies one constant set of startup values, built on the first call.
 */
#include "shell/app_startup.h"

const app_startup_parts& APP_startup_parts()
{
  static const app_startup_parts parts{"Hullwright ", false, true, false};
  return parts;
}
