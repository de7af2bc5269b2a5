/*
 * Packs a slot number and a path into a fixed-size payload and unpacks it again; a path longer
 * than 151 characters is cut on the way out.
 */
#include "net/net_acfn.h"

#include <algorithm>
#include <cstring>

#include "utl/le_bytes.h"

net_acfn_record net_acfn;

std::array<unsigned char, acfn_bytes> net_acfn_record::to_bytes() const
{
  std::array<unsigned char, acfn_bytes> out{};
  UTL_put_le32(out.data(), static_cast<std::uint32_t>(slot));
  // The last byte of the field always stays the terminating zero.
  std::memcpy(out.data() + 4, path.data(), std::min(path.size(), acfn_path_chars));
  return out;
}

// No length is passed, so the caller must supply all 156 bytes.
net_acfn_record net_acfn_record::from_bytes(const unsigned char* payload)
{
  net_acfn_record r;
  r.slot = static_cast<std::int32_t>(UTL_get_le32(payload));
  const char* text = reinterpret_cast<const char*>(payload + 4);
  r.path.assign(text, strnlen(text, acfn_path_bytes));
  return r;
}
