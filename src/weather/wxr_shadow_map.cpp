/*
 * Holds the cloud-shadow matrix and hands out copies of it.
 */
#include "weather/wxr_shadow_map.h"

#include <algorithm>

float wxr_shadow_matrix[16] = {};

void wxr_get_shadow_map(float m[16]) { std::copy(wxr_shadow_matrix, wxr_shadow_matrix + 16, m); }
