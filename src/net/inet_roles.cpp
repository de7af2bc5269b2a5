/*
 * Scans the range, both ends included, stopping at the first active entry.
 */
#include "net/inet_roles.h"

#include "net/inet.h"

bool inet_any_in_use(inet_range range)
{
  for (int c = range.first; c <= range.last; ++c)
    if (inet.is_active(c)) return true;
  return false;
}
