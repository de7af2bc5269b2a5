#pragma once
// The sound slots a load of the user's aircraft fills: engine, starter and
// propeller sounds by the kinds of its engines and propellers, then the
// fixed system, contact, alert and weather sounds. The slot numbers are
// what the sound step plays by.
class veh_class;

inline constexpr int sound_slot_engn_inn = 0;  // + engine index, and so on by eights
inline constexpr int sound_slot_engn_out = 8;
inline constexpr int sound_slot_star_inn = 16;
inline constexpr int sound_slot_star_out = 24;
inline constexpr int sound_slot_prop_inn = 32;
inline constexpr int sound_slot_prop_out = 40;
inline constexpr int sound_slot_thunder = 108;  // 108 to 110

// Engine, starter and propeller base names for engine kind or propeller
// kind; null where the kind has none.
const char* engine_sound_base(int engine_type);
const char* starter_sound_base(int engine_type);
const char* prop_sound_base(int prop_type);

// Fills sound slots 0 to 110 and 122 for the design as the user's aircraft.
void fill_acf_sound_slots(const veh_class& v);
