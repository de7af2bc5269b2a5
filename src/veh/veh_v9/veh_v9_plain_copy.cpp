/*
 * Turns a decoded image into property entries: for each field that keeps its meaning,
 * v9_put_plain_fields works out how many indices its key takes, v9_key fills them in and
 * value_text writes the element as text. The image must already be little-endian, as v9_decode
 * leaves it.
 */
#include "veh/veh_v9/veh_v9_plain_copy.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

#include "utl/le_bytes.h"

namespace {

int index_slots(std::string_view format)
{
  int n = 0;
  for (std::size_t at = format.find("%d"); at != std::string_view::npos; at = format.find("%d", at + 2)) ++n;
  return n;
}

// Nine significant digits give back the very same float when read.
std::string float_text(float v)
{
  char text[48];
  const auto done = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 9);
  return std::string(text, done.ptr);
}

// The text of element e of field f, as the property map holds it.
std::string value_text(const v9_field& f, const unsigned char* image, std::uint32_t e)
{
  const unsigned char* p = image + f.offset + e * f.width;
  switch (f.kind) {
    case v9_kind::i32: return std::to_string(static_cast<std::int32_t>(UTL_get_le32(p)));
    case v9_kind::f32: return float_text(std::bit_cast<float>(UTL_get_le32(p)));
    case v9_kind::i16: return std::to_string(static_cast<std::int16_t>(UTL_get_le16(p)));
    case v9_kind::u8: return std::to_string(*p);
    case v9_kind::chr: {
      const char* c = reinterpret_cast<const char*>(p);
      return std::string(c, strnlen(c, f.width));
    }
    case v9_kind::gap: break;
  }
  return std::string();
}

}  // namespace

std::string v9_key(std::string_view format, std::span<const int> indices)
{
  std::string key;
  std::size_t next = 0;
  for (std::size_t at = 0; at < format.size();) {
    // A "%d" with no index left is copied as it stands.
    if (format.compare(at, 2, "%d") == 0 && next < indices.size()) {
      key += std::to_string(indices[next++]);
      at += 2;
    } else {
      key += format[at++];
    }
  }
  return key;
}

void v9_put_plain_fields(io_pmap_map& props, std::span<const v9_field> table, const unsigned char* image,
                         int record, std::string_view from_prefix, std::string_view to_prefix)
{
  for (const v9_field& f : table) {
    // The null test comes first because a string_view cannot be made from a null name.
    if (f.name == nullptr || f.converted || std::string_view(f.name).starts_with("v9:")) continue;
    std::string_view format = f.name;
    std::string renamed;
    if (!from_prefix.empty() && format.starts_with(from_prefix)) {
      renamed = std::string(to_prefix) + std::string(format.substr(from_prefix.size()));
      // format now points into renamed, so renamed must live outside this block.
      format = renamed;
    }
    const int slots = index_slots(format);
    const int element_slots = slots - (record >= 0 ? 1 : 0);
    // One element index at most: "_wing/%d/_incidence/%d" gives entries 0 to 9 of a wing, while
    // "_wing/%d/_ca_xyz/%d,%d" needs two and is skipped. A record key without any "%d" comes out
    // at -1 and is skipped too.
    if (element_slots < 0 || element_slots > 1) continue;
    // Without an element index all elements would land on one key.
    if (element_slots == 0 && f.count != 1) continue;
    for (std::uint32_t e = 0; e < f.count; ++e) {
      std::vector<int> indices;
      if (record >= 0) indices.push_back(record);
      if (element_slots == 1) indices.push_back(static_cast<int>(e));
      props.insert_or_assign(v9_key(format, indices), value_text(f, image, e));
    }
  }
}
