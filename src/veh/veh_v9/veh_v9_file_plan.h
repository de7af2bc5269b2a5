#pragma once
// The order of the record blocks in an old binary aircraft file, which
// depends on its version. The whole-aircraft block comes first in every
// version; property lines follow the plan from version 920 on.
#include <cstddef>
#include <cstdint>
#include <vector>

enum class v9_list : std::uint8_t { engn_prop, wing, part, gear, wpna, door, sbrk, obja, slid, panl };

struct v9_file_block {
  v9_list list;
  int count;                   // records
  std::uint32_t record_bytes;  // bytes per record
};

// The blocks after the whole-aircraft block, in file order, for a listed
// version; panel_count is the panel record count of versions 920 and later.
std::vector<v9_file_block> v9_file_plan(int version, int panel_count);

// Bytes of the body (after the five-byte header) up to the end of the plan.
std::size_t v9_plan_bytes(const std::vector<v9_file_block>& plan);
