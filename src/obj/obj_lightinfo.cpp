#include "obj/obj_lightinfo.h"

#include <algorithm>
#include <cstring>

namespace {

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool slots_same(const OBJ_lightinfo& a, const OBJ_lightinfo& b, int count)
{
  for (int i = 0; i < count; ++i)
    if (!same_bits(a.slot(i), b.slot(i))) return false;
  return true;
}

}  // namespace

// Merging repeated lights must not merge two lights that only differ in a
// slot their kind reads, and must ignore slots their kind leaves unused.
bool OBJ_lightinfo::operator==(const OBJ_lightinfo& o) const
{
  if (kind != o.kind) return false;
  for (int i = 0; i < 3; ++i)
    if (!(params[i] == o.params[i])) return false;
  switch (kind) {
    case 1:
    case 3: return slots_same(*this, o, 11);
    case 2: return slots_same(*this, o, 6);
    case 6: return slots_same(*this, o, slot_count) && dref == o.dref;
    case 5:
    case 7: return slots_same(*this, o, slot_count) && dref == o.dref && std::equal(tex, tex + 4, o.tex);
    default: return false;
  }
}
