/*
 * Hands out one shared veh_file_parts record, built on the first call.
 */
#include "veh/veh_file_parts.h"

const veh_file_parts& APP_veh_file_parts()
{
  static const veh_file_parts parts{true};
  return parts;
}
