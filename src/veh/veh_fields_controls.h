#pragma once
// Stored fields of the whole aircraft: instruments, flight controls and stability. Each field is named after its
// property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds.
#include <cstdint>

struct veh_fields_controls {
};
