#pragma once
// Which aircraft slots the flight model moves this frame, and how many
// sub-steps each frame is split into.

// How many slots the simulator moves itself: the plug-in bridge's answer
// for the aircraft count, never more than the flight-state slots.
int fm_planes_to_handle();

// Slot p is handled when it lies below the handled count and is the user's
// slot or in use. The count is asked afresh on every call, as a plug-in may
// change its mind between slots.
bool fm_slot_handled(int p);

// "_fms_per_frame", at least 1: a stored 0 or less would leave no sub-step
// and an undefined sub-step period.
int fm_fms_per_frame();
