#pragma once
// Getters of the data reference rows over the aircraft's parts, gear,
// engines and weapons that compute their value rather than copy a field.

// A handle per weapon slot that tells the records apart: the slot number
// plus 1, stable for the life of the process.
int dr_weapon_handle(int slot);
