#pragma once
// Random aircraft for the computer-flown slots: a category folder under the
// aircraft folder, then a walk down random sub-folders to one holding an
// aircraft file (flt_class::get_random_plane).
#include <cstddef>
#include <string>

// Picks "General Aviation/" (40 %), "Heavy Metal/" (40 %) or "Helicopters/"
// (20 %) under the aircraft folder; the folder picked last is kept.
std::string get_wrk_path();

// Folders the walk lists before it gives up and leaves the slot empty, so
// an install without aircraft files ends the search; it ends sooner when
// all the category folders are found empty.
inline constexpr int random_plane_max_listings = 64;
inline constexpr std::size_t random_plane_categories = 3;
