#include "obj/obj_lightinfo.h"

#include <algorithm>

bool OBJ_lightinfo::operator==(const OBJ_lightinfo& o) const
{
  return kind == o.kind && std::equal(params, params + 12, o.params) && std::equal(extra, extra + 3, o.extra) &&
         extra4 == o.extra4 && dref == o.dref && std::equal(tex, tex + 4, o.tex);
}
