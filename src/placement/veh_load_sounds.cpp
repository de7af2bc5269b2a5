/*
 * Fills the sound buffers for one aircraft: engine, starter and propeller sounds chosen by type,
 * then a fixed list, then one of two thunder sets picked at random. fill_acf_sound_slots drives it
 * all and gives soun the aircraft file's folder and name before the first buffer is filled. The
 * three base functions turn a type number into the stem of a file name, and a null stem means that
 * the buffer is skipped.
 */
#include "placement/veh_load_sounds.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "sound/soun.h"
#include "veh/veh.h"

namespace {

// slot is a sound buffer number here, not an aircraft slot; the entries are the same whichever
// aircraft loads.
struct fixed_sound {
  int slot;
  const char* folder;
  const char* file;
};

// In filling order: the click comes between the avionics and the flaps.
constexpr fixed_sound fixed_sounds[] = {
    {48, "engine/", "afterburner_inn.wav"},  {49, "engine/", "afterburner_out.wav"},
    {50, "engine/", "reverse_thrust_inn.wav"}, {51, "engine/", "reverse_thrust_out.wav"},
    {52, "systems/", "APU.wav"},             {53, "systems/", "avionics.wav"},
    {122, "systems/", "click.wav"},          {54, "systems/", "flap.wav"},
    {55, "systems/", "gear.wav"},            {56, "systems/", "gun.wav"},
    {57, "systems/", "chaff_flare.wav"},     {58, "contact/", "boom1.wav"},
    {59, "contact/", "boom2.wav"},           {60, "contact/", "boom3.wav"},
    {61, "contact/", "boom4.wav"},           {62, "contact/", "land_water.wav"},
    {63, "contact/", "roll_ground.wav"},     {64, "contact/", "roll_runway.wav"},
    {65, "contact/", "skid_dry.wav"},        {66, "contact/", "skid_wet.wav"},
    {67, "alert/", "10ft.wav"},              {68, "alert/", "20ft.wav"},
    {69, "alert/", "30ft.wav"},              {70, "alert/", "40ft.wav"},
    {71, "alert/", "50ft.wav"},              {72, "alert/", "100ft.wav"},
    {73, "alert/", "200ft.wav"},             {74, "alert/", "300ft.wav"},
    {75, "alert/", "400ft.wav"},             {76, "alert/", "500ft.wav"},
    {77, "alert/", "1000ft.wav"},            {78, "alert/", "alternator_off.wav"},
    {79, "alert/", "altitude_alert.wav"},    {80, "alert/", "autopilot_disco.wav"},
    {81, "alert/", "autopilot_fail.wav"},    {82, "alert/", "dash_OUTER.wav"},
    {83, "alert/", "dot_MIDDLE.wav"},        {84, "alert/", "dash_MIDDLE.wav"},
    {85, "alert/", "dot_INNER.wav"},         {86, "alert/", "dash_morse.wav"},
    {87, "alert/", "dot_morse.wav"},         {88, "alert/", "gear_warn_1.wav"},
    {89, "alert/", "gear_warn_2.wav"},       {90, "alert/", "glideslope.wav"},
    {91, "alert/", "lo_rotor.wav"},          {92, "alert/", "fire_bell.wav"},
    {93, "alert/", "mini.wav"},              {94, "alert/", "pull.wav"},
    {95, "alert/", "radar_lock.wav"},        {96, "alert/", "seatbelt.wav"},
    {97, "alert/", "sink.wav"},              {98, "alert/", "stall.wav"},
    {99, "alert/", "tcas.wav"},              {100, "alert/", "te_climb.wav"},
    {101, "alert/", "te_descend.wav"},       {102, "alert/", "transonic.wav"},
    {103, "alert/", "wshr.wav"},             {104, "weather/", "wind.wav"},
    {105, "weather/", "rain.wav"},           {106, "weather/", "hail.wav"},
    {107, "weather/", "hail_impact.wav"},
};

// One row is taken whole, so a load never mixes files of the two sets.
constexpr const char* thunder_sets[2][3] = {{"thunder1.wav", "thunder2.wav", "thunder3.wav"},
                                            {"thunder4.wav", "thunder5.wav", "thunder6.wav"}};
// Suits a RAND_MAX of 2^31 - 1, where the largest value, 2147483647, still gives a ratio below 1.
constexpr double rand_scale = 1.0 / 2147483648.0;  // 2^-31

// Joins stem and suffix: "STARTER_JET" and "_inn.wav" make "STARTER_JET_inn.wav". The null test
// must come first, as a std::string cannot be built from a null pointer.
void fill_side(int slot, const char* base, const char* side)
{
  if (base) soun.SOUND_fill_buffer(slot, "engine/", std::string(base) + side);
}

// The folder of the aircraft file, relative, with its trailing slash.
std::string folder_of(const std::string& path)
{
  const std::size_t cut = path.find_last_of('/');
  // cut + 1 keeps the slash: "a/b/c.acf" gives "a/b/", and a bare file name gives an empty folder.
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The aircraft file's name without its folder and extension.
std::string name_of(const std::string& path)
{
  const std::size_t cut = path.find_last_of('/');
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  // Only an extension of three characters is dropped: "c.acf" gives "c", while "c.json" stays
  // whole.
  if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}

}  // namespace

// A type outside 0 to 8 gives null, so its engine buffers are not filled.
const char* engine_sound_base(int engine_type)
{
  switch (engine_type) {
    case 0:
    case 1: return "ENGINE_RECIPROCATING";
    case 2:
    case 8: return "ENGINE_TURBOPROP";
    case 3: return "ENGINE_ELECTRIC";
    case 4: return "ENGINE_LO_BYPASS_JET";
    case 5: return "ENGINE_HI_BYPASS_JET";
    case 6:
    case 7: return "ENGINE_ROCKET";
    default: return nullptr;
  }
}

// Types 3, 6 and 7 have an engine sound but no starter sound, so fill_side skips their starter
// buffers.
const char* starter_sound_base(int engine_type)
{
  switch (engine_type) {
    case 0:
    case 1: return "STARTER_RECIP";
    case 2:
    case 8: return "STARTER_TURBOPROP";
    case 4:
    case 5: return "STARTER_JET";
    default: return nullptr;
  }
}

const char* prop_sound_base(int prop_type)
{
  switch (prop_type) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5: return "PROPELLER_OF_AIRPLANE";
    case 3: return "PROPELLER_OF_GYRO";
    case 6: return "PROPELLER_OF_LIFTFAN";
    case 7: return "PROPELLER_OF_HELO";
    default: return nullptr;
  }
}

void fill_acf_sound_slots(const veh_class& v)
{
  soun.user_acf_folder = folder_of(v.acf_path_rel);
  soun.user_acf_name = name_of(v.acf_path_rel);
  for (int i = 0; i < veh_engines; ++i) {
    const auto e = static_cast<std::size_t>(i);
    // The design's count and the array's size both limit i, so a count larger than the array
    // cannot cause a read past its end.
    const bool has_engine = i < v.acf_num_engn && e < v.engn.size();
    const bool has_prop = i < v.acf_num_prop && e < v.prop.size();
    const char* engine = has_engine ? engine_sound_base(v.engn[e].type) : nullptr;
    const char* starter = has_engine ? starter_sound_base(v.engn[e].type) : nullptr;
    const char* prop = has_prop ? prop_sound_base(v.prop[e].prop_type) : nullptr;
    // Engine i uses the buffer i places past each base constant, so each of these runs spans
    // veh_engines buffers.
    fill_side(sound_slot_engn_inn + i, engine, "_inn.wav");
    fill_side(sound_slot_star_inn + i, starter, "_inn.wav");
    fill_side(sound_slot_prop_inn + i, prop, "_inn.wav");
    fill_side(sound_slot_engn_out + i, engine, "_out.wav");
    fill_side(sound_slot_star_out + i, starter, "_out.wav");
    fill_side(sound_slot_prop_out + i, prop, "_out.wav");
  }
  for (const fixed_sound& s : fixed_sounds) soun.SOUND_fill_buffer(s.slot, s.folder, s.file);

  const double r = std::rand() * rand_scale;
  // A ratio of exactly 0.5 belongs to the second set: a rand() of 1073741824 gives 0.5 and loads
  // thunder4 to thunder6.
  const auto& set = thunder_sets[r >= 0.5 ? 1 : 0];
  for (int k = 0; k < 3; ++k) soun.SOUND_fill_buffer(sound_slot_thunder + k, "weather/", set[k]);
}
