/*
 * Stores a placement request in the record, asks ATC about slot 0, and then hands the slot to
 * init_flt_p_any_internal. The three entry points differ in what they store: a bare start kind
 * reuses the record, a position fills lat to spd, and an airport start fills apt, rwy and
 * backwards and can tell the peers. The record is written before ATC is asked, so it holds the new
 * request even when ATC takes the flight over and the placement here is skipped.
 */
#include "placement/reset_flt.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "apt/apt_tables.h"
#include "atc/atc_spawner.h"
#include "net/inet.h"
#include "utl/le_bytes.h"

reset_flt_class reset_flt;

namespace {

// Peers told of an airport start, in this order: the masters this console
// drives, then the visuals of this master.
constexpr int papt_first_masters = 42, papt_last_masters = 61;
constexpr int papt_first_visuals = 19, papt_last_visuals = 38;

// Airport starts ATC follows; every other start clears the traffic.
bool atc_follows(int start_kind)
{
  return start_kind == start_lat_lon_ele || start_kind == start_ramp || start_kind == start_takeoff ||
         start_kind == start_final_3nm || start_kind == start_final_10nm;
}

// False when ATC takes the user's new flight over.
bool atc_consents(int start_kind, int apt)
{
  return atc_follows(start_kind) ? gATCSpawner.UserAcfInitialized(apt) : gATCSpawner.UserAcfDeinitialized();
}

// An index outside vec_apt, negative ones included, sends an empty ID instead of reading past the
// table; kind, runway and end still go out.
void send_papt(int start_kind, int apt, int rwy, int backwards)
{
  const char* id = apt >= 0 && static_cast<std::size_t>(apt) < vec_apt.size()
                       ? vec_apt[static_cast<std::size_t>(apt)].icao
                       : "";
  unsigned char payload[papt_bytes];
  papt_pack(id, start_kind, rwy, backwards, payload);
  for (int c = papt_first_masters; c <= papt_last_masters; ++c) inet.inet_send(papt_label, payload, papt_bytes, c);
  for (int c = papt_first_visuals; c <= papt_last_visuals; ++c) inet.inet_send(papt_label, payload, papt_bytes, c);
}

}  // namespace

void papt_pack(const char* id, int start_kind, int rwy, int backwards, unsigned char out[papt_bytes])
{
  // The zeroes supply the ID's NUL and padding: "KEDW" fills bytes 0 to 3 and leaves 4 to 7 zero.
  std::memset(out, 0, papt_bytes);
  // The ID field keeps its NUL, so a longer ID is cut rather than run on.
  const std::size_t n = strnlen(id, papt_id_bytes - 1);
  std::memcpy(out, id, n);
  UTL_put_le32(out + 8, static_cast<std::uint32_t>(start_kind));
  UTL_put_le32(out + 12, static_cast<std::uint32_t>(rwy));
  UTL_put_le32(out + 16, static_cast<std::uint32_t>(backwards));
}

bool papt_unpack(const unsigned char in[papt_bytes], char id[papt_id_bytes], int& start_kind, int& rwy,
                 int& backwards)
{
  // Checked before any output is written, so on false the caller's variables keep their values.
  if (std::memchr(in, 0, papt_id_bytes) == nullptr) return false;
  std::memcpy(id, in, papt_id_bytes);
  start_kind = static_cast<std::int32_t>(UTL_get_le32(in + 8));
  rwy = static_cast<std::int32_t>(UTL_get_le32(in + 12));
  backwards = static_cast<std::int32_t>(UTL_get_le32(in + 16));
  return true;
}

void reset_flt_class::init_flt_p_any(int slot, int start_kind)
{
  last_any = {slot, start_kind};
  // apt is the airport already in the record, since this call brings none of its own.
  if (slot == 0 && !atc_consents(start_kind, apt)) return;
  init_flt_p_any_internal(slot, start_kind);
}

void reset_flt_class::init_flt_p_latlonele(int slot, double lat_deg, double lon_deg, double ele_mtr,
                                           float psi_true, float speed, bool skip_atc)
{
  last_latlonele = {slot, lat_deg, lon_deg, ele_mtr, psi_true, speed, skip_atc};
  lat = static_cast<float>(lat_deg);
  lon = static_cast<float>(lon_deg);
  ele = static_cast<float>(ele_mtr);
  psi = psi_true;
  spd = speed;
  if (!skip_atc && slot == 0 && !gATCSpawner.UserAcfInitialized(apt)) return;
  init_flt_p_any_internal(slot, start_lat_lon_ele);
}

void reset_flt_class::init_flt_p_apt(int slot, int start_kind, int apt_index, int rwy_index, int backwards_end,
                                     bool skip_atc, bool send_notice)
{
  apt = apt_index;
  rwy = rwy_index;
  backwards = backwards_end;
  // The notice goes out before ATC is asked, so the peers hear of the start even when ATC takes
  // the flight over here.
  if (send_notice) send_papt(start_kind, apt, rwy, backwards);
  if (!skip_atc && slot == 0 && !atc_consents(start_kind, apt)) return;
  init_flt_p_any_internal(slot, start_kind);
}
