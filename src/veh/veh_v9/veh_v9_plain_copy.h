#pragma once
// The plain-copy half of turning an old design into the current one: every
// old field that kept its meaning is put, under the property key it
// becomes, into a property map that the design's own key list then reads.
// Fields that change shape on the way are left to the converter.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "utl/io_pmap.h"
#include "veh/veh_v9/veh_v9_layout.h"

// Adds the plain fields of one old block or record (image, laid out by
// table) to props. record is the list index that the key's first "%d"
// takes, or -1 for the whole-aircraft block, whose "%d" is the element
// index. Keys beginning with from_prefix are stored under to_prefix
// instead (the speed-brake records share the door table). Fields whose key
// takes more indices than that are the converter's.
void v9_put_plain_fields(io_pmap_map& props, std::span<const v9_field> table, const unsigned char* image,
                         int record, std::string_view from_prefix = {}, std::string_view to_prefix = {});

// The key with each "%d" in turn replaced by the given indices.
std::string v9_key(std::string_view format, std::span<const int> indices);
