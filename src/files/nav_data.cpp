/*
 * Defines the shared navigation tables, which start out empty.
 */
#include "files/nav_data.h"

std::vector<vec_nav_struct> vec_nav;
std::vector<vec_fix_struct> vec_fix;
std::unordered_multimap<std::int32_t, int> nav_freq_hash;
std::vector<std::int32_t> nav_lcl_to_wrl;
std::vector<std::int32_t> fix_lcl_to_wrl;
