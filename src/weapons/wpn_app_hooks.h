#pragma once
// Where weapons differ between the programs; defined by each.

// Whether a fired weapon shows its effects (motor flame, muzzle flash,
// parachute, trail); the editors draw a weapon's shape alone.
bool APP_weapons_show_effects();
