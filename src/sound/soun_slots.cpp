#include "sound/soun.h"

namespace {

// Slot ranges, first and last inclusive, with what they share.
struct slot_range {
  int first, last;
};

constexpr slot_range looping[] = {{0, 15},  {32, 54},  {56, 56},  {63, 66},   {78, 78},   {81, 81},
                                  {89, 89}, {91, 92},  {95, 95},  {98, 98},   {100, 102}, {104, 106}};

struct group_range {
  int first, last, group;
};

constexpr group_range groups[] = {
    {0, 31, soun_vol_engines},   {32, 47, soun_vol_props},    {48, 52, soun_vol_engines},
    {53, 53, soun_vol_fan},      {54, 57, soun_vol_engines},  {58, 66, soun_vol_contact},
    {67, 103, soun_vol_warnings}, {104, 110, soun_vol_weather}, {122, 122, soun_vol_fan},
};

}  // namespace

int soun_slot_loops(int slot)
{
  for (const slot_range& r : looping)
    if (slot >= r.first && slot <= r.last) return 1;
  return 0;
}

int soun_slot_group(int slot)
{
  for (const group_range& r : groups)
    if (slot >= r.first && slot <= r.last) return r.group;
  return -1;
}

// The avionics fan and the cockpit alerts are heard in the cockpit only.
bool soun_slot_inside_only(int slot) { return slot == 53 || (slot >= 67 && slot <= 103); }
