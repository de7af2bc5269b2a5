#pragma once
// The library paths of the airport buildings and vehicles the airport
// objects package exports, shared with the scenery generator that places
// them.
namespace world_art {

inline constexpr const char* control_tower_path = "lib/airport/buildings/control_tower.obj";
inline constexpr const char* terminal_path = "lib/airport/buildings/terminal.obj";
inline constexpr const char* hangar_large_path = "lib/airport/buildings/hangar_large.obj";
inline constexpr const char* hangar_small_path = "lib/airport/buildings/hangar_small.obj";
inline constexpr const char* fuel_truck_path = "lib/airport/vehicles/fuel_truck.obj";

}  // namespace world_art
