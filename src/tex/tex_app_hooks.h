#pragma once
// Where the programs' texture loading differs; each program defines these.

// Every numbered or shared texture that is made (and every numbered one
// that is changed) loads at once on the calling thread, whatever load time
// the caller asked for.
bool APP_tex_loads_at_once();

// Textures always get the lowest anisotropy, whatever flags and settings say.
bool APP_tex_plain_anisotropy();
