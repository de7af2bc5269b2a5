/*
 * Checks a placement message in three steps, its form, its start kind and its airport, and hands
 * it to reset_flt only when all three hold; each refusal goes to inet.ignored with its own reason.
 */
#include "net/net_papt.h"

#include <string>

#include "apt/apt_tables.h"
#include "files/id_lookup.h"
#include "net/inet.h"
#include "placement/reset_flt.h"

namespace {

constexpr int last_start_kind = start_shuttle_final_appr;

}  // namespace

void handle_PAPT(const std::string& from_ip, const unsigned char* payload, std::size_t length)
{
  char id[papt_id_bytes];
  int kind = 0, rwy = 0, backwards = 0;
  // The length is tested first, so papt_unpack never sees a payload of another size.
  if (length != static_cast<std::size_t>(papt_bytes) || !papt_unpack(payload, id, kind, rwy, backwards)) {
    inet.ignored.ignore(papt_label, from_ip, "malformed");
    return;
  }
  if (kind < 0 || kind > last_start_kind) {
    inet.ignored.ignore(papt_label, from_ip, "start kind " + std::to_string(kind) + " is unknown");
    return;
  }
  int index = -1;
  if (get_index_from_id(id, id_kind_airport, &index, 0.0f, 0.0f, nullptr, nullptr, nullptr, nullptr) !=
          id_kind_airport ||
      index < 0 || static_cast<std::size_t>(index) >= vec_apt.size()) {
    inet.ignored.ignore(papt_label, from_ip, std::string("no airport ") + id);
    return;
  }
  // Any nonzero backwards becomes 1.
  reset_flt.init_flt_p_apt(0, kind, index, rwy, backwards != 0 ? 1 : 0, false, false);
}
