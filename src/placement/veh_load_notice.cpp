/*
 * Packs the slot and path once and sends the same bytes to each active connection in the
 * inet_masters range. The in-use test comes first, so an over-long path is logged only when there
 * are peers to tell.
 */
#include "placement/veh_load_notice.h"

#include "net/inet.h"
#include "net/inet_roles.h"
#include "net/net_acfn.h"
#include "shell/shell_globals.h"

void send_acfn_notice(int slot, const std::string& path)
{
  if (!inet_any_in_use(inet_masters)) return;
  if (path.size() > acfn_path_chars) {
    xer_write("The peers were not told of the aircraft in slot " + std::to_string(slot) + ": its path is longer than " +
              std::to_string(acfn_path_chars) + " characters.\n");
    return;
  }
  net_acfn.slot = slot;
  net_acfn.path = path;
  const auto payload = net_acfn.to_bytes();
  for (int c = inet_masters.first; c <= inet_masters.last; ++c)
    if (inet.is_active(c)) inet.inet_send(acfn_label, payload.data(), payload.size(), c);
}
