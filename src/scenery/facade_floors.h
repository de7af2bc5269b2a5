#pragma once
// A facade's floor code for a building height, kept with each facade
// placement and handed to the facade builder.

struct REN_facade;

// The floor code the facade builds for a height in metres. The facade
// record carries no scrapers, floors or wall pieces yet, so every height
// gives code 0, what a facade without walls builds.
int REN_floors_for_facade(const REN_facade& facade, float height);
