#pragma once
// Flight-state fields of body parts, engine and thruster forces, gear drag, buoyancy, speedbrakes, chutes, cables, wind and icing.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_bodies {
};
