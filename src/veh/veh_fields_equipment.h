#pragma once
// Stored fields of the whole aircraft: lights, forces, gear, mass and stores. Each field is named after its
// property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds.
#include <cstdint>

struct veh_fields_equipment {
};
