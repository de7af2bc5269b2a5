#pragma once
// Stored fields of the whole aircraft: identity, speed markings and limits, reference points, views, engines and systems. Each field is named after its
// property key: the key "acf/_X" is the field acf_X. Every field starts at
// zero, which is what a cleared design holds.
#include <cstdint>

struct veh_fields_aircraft {
};
