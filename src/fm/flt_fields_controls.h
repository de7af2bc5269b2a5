#pragma once
// Flight-state fields of the flight-controls step: pilot inputs, stability augmentation, gear and doors, governors, variable geometry, deflections, incidence, flashers, bouncers and wipers.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_controls {
};
