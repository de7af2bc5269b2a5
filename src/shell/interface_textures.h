#pragma once
// The interface pictures start-up loads, and the interface colours it reads
// out of the interface image.

inline constexpr int tex_slot_black = 1;
inline constexpr int tex_slot_white = 2;
inline constexpr int tex_slot_interface = 1020;

// Loads "black.png", "white.png" and "interface.png" from the bitmaps
// folder and sets the interface colours; a missing or undecodable
// interface image is a t_exit alert. The decoded image stays in the
// scratch buffer until the caller overwrites it.
void MACIBM_load_interface_textures();

// Sets colours 43 to 56 from the decoded interface image at the fixed
// byte offsets the image is drawn for; offsets beyond size bytes are skipped.
void MACIBM_take_interface_colours(const unsigned char* rgba, long size);
