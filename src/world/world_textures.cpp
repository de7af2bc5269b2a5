/*
 * Builds the list of shared textures once, on first request, and hands out the same read-only
 * table from then on. Runway, sea and cloud entries get their slots by arithmetic from a first
 * slot, while the others carry literal numbers. Because other code binds by number, adding a name
 * in the middle of a computed run shifts the slots after it and can run into the next block. The
 * power-line texture is kept out of the table and has its own accessor.
 */
#include "world/world_textures.h"

#include <array>


namespace {

constexpr tex_fail_mode instl = tex_fail_instl;
constexpr tex_fail_mode fatal = tex_fail_fatal;
constexpr tex_load_time async = tex_load_async;
constexpr tex_load_time now = tex_load_now;

// These strings are constructed during start-up initialisation, so the table must not be requested
// from another file's static initialiser, which might run first.
const std::string rway = "runways/";
const std::string asph = "runways/asphalt/";
const std::string conc = "runways/concrete/";

// The paved runway art comes in asphalt and concrete pairs at two
// neighbouring slots, asphalt first.
void paved_pair(std::vector<world_texture_load>& v, int slot, const std::string& file, int flags)
{
  v.push_back({slot, asph + file, instl, flags, async});
  // Each call fills two slots, which is why the loops that call this step by 2.
  v.push_back({slot + 1, conc + file, instl, flags, async});
}

constexpr int first_runway_slot = 5;
constexpr int first_number_slot = 17;
constexpr int first_natural_slot = 117;
constexpr int natural_group_size = 4;
constexpr int first_sea_slot = 137;
constexpr int sea_frames = 16;
constexpr int first_cloud_puff_slot = 985;
constexpr int cloud_puffs = 6;

std::vector<world_texture_load> build_table()
{
  std::vector<world_texture_load> v;
  const std::array<std::string, 6> marks = {"dis1", "dis2", "dis3", "thr0", "thr1", "thr2"};
  for (size_t i = 0; i < marks.size(); ++i)
    paved_pair(v, first_runway_slot + 2 * static_cast<int>(i), "rway_" + marks[i] + ".dds", 0x521);

  // The order fixes the slots: "L" takes 17 and 18, "1" has index 4 and takes 17 + 2 * 4 = 25 and
  // 26, "36" takes 95 and 96, and "semi" ends the run at 97 and 98, just below the literal 99.
  std::vector<std::string> numbers = {"L", "C", "R", "space"};
  for (int n = 1; n <= 36; ++n) numbers.push_back(std::to_string(n));
  numbers.push_back("semi");
  for (size_t i = 0; i < numbers.size(); ++i)
    paved_pair(v, first_number_slot + 2 * static_cast<int>(i), "numbers/rway_" + numbers[i] + ".dds", 0x121);

  paved_pair(v, 99, "rway_fdmk.dds", 0x121);
  paved_pair(v, 101, "rway_tdz1.dds", 0x121);
  paved_pair(v, 103, "rway_tdz2.dds", 0x121);
  paved_pair(v, 105, "rway_tdz3.dds", 0x121);
  paved_pair(v, 109, "rway_tdz_uk.dds", 0x121);
  // Slot 107 is listed after 109, so the load order here is not the slot order.
  paved_pair(v, 107, "rway_fdmk_uk.dds", 0x121);
  paved_pair(v, 111, "rway_pave.dds", 0x121);
  paved_pair(v, 113, "rway_line.dds", 0x121);
  v.push_back({115, rway + "rway_shoulders.dds", instl, 0x922, async});
  v.push_back({116, rway + "rway_blaspad.dds", instl, 0x922, async});

  // Natural surfaces: groups of four slots (line, pave, helipad, threshold).
  const std::array<std::string, 5> natural = {"goodgrass", "roughdirt", "gravel", "drylakebed", "snow"};
  // One row describes a picture that every natural surface has; offset is its place within the
  // group of four. Offset 2 has no row because the helipads are listed by hand.
  struct natural_row {
    const char* file;
    int offset;
    int flags;
  };
  // The outer loop runs over pictures, so all the lines load first, at 117, 121, 125, 129 and 133,
  // then the paves from 118 and the thresholds from 120. The last threshold, for snow, takes 117 +
  // 4 * 4 + 3 = 136, right below the sea.
  for (const natural_row& r : {natural_row{"rway_line.dds", 0, 0x122}, natural_row{"rway_pave.dds", 1, 0x122},
                               natural_row{"rway_thr1.dds", 3, 0x522}})
    for (size_t s = 0; s < natural.size(); ++s)
      v.push_back({first_natural_slot + natural_group_size * static_cast<int>(s) + r.offset,
                   rway + natural[s] + "/" + r.file, instl, r.flags, async});
  // The helipad places hold the asphalt, concrete, grass, dirt and snow pads.
  v.push_back({119, asph + "helipad.dds", instl, 0x121, async});
  // The pad need not match its group's surface: the concrete pad sits in the roughdirt group,
  // which starts at 121.
  v.push_back({123, conc + "helipad.dds", instl, 0x121, async});
  v.push_back({127, rway + "goodgrass/helipad.dds", instl, 0x122, async});
  v.push_back({131, rway + "roughdirt/helipad.dds", instl, 0x122, async});
  v.push_back({135, rway + "snow/helipad.dds", instl, 0x122, async});

  v.push_back({250, rway + "skids.png", instl, 0x521, async});
  v.push_back({1051, rway + "taxi.dds", instl, 0x20501, async});
  v.push_back({1052, rway + "taxi_LIT.dds", instl, 0x20501, async});

  v.push_back({841, "world/fire/flame_burner_fast.png", instl, 0x422, now});
  v.push_back({842, "world/fire/flame_burner_slow.png", instl, 0x422, now});
  v.push_back({843, "world/fire/flame_rocket_liq.png", instl, 0x422, now});
  v.push_back({844, "world/fire/flame_rocket_sol.png", instl, 0x422, now});
  v.push_back({1053, "world/fire/fire.png", instl, 0x22, now});
  v.push_back({1054, "world/overlays/snow.png", instl, 0x22, now});
  v.push_back({845, "world/overlays/wake.png", instl, 0x2, now});
  v.push_back({1056, "world/overlays/explosion.png", instl, 0x2, now});
  v.push_back({1057, "world/overlays/crater.png", instl, 0x2, now});
  v.push_back({1013, "world/overlays/ice.png", instl, 0x2, now});
  v.push_back({1014, "world/overlays/scratches.png", instl, 0x20002, now});
  v.push_back({306, "gradient.png", instl, 0x422, now});
  v.push_back({1043, "world/maps/nrt_land.png", instl, 0x201, now});
  v.push_back({1044, "world/maps/nrt_water.png", instl, 0x201, now});
  v.push_back({1045, "world/maps/nrt_airport.png", instl, 0x201, now});
  v.push_back({1046, "world/maps/sec_land.png", instl, 0x80601, now});
  v.push_back({1047, "world/maps/sec_water.png", instl, 0x201, now});
  v.push_back({1048, "world/maps/sec_airport.png", instl, 0x201, now});

  const std::array<std::string, 7> sea_states = {"1 Calm/",     "2 Smooth/",     "3 Slight/", "4 Moderate/",
                                                 "5 Rough/",    "6 Very Rough/", "7 High/"};
  // Each sea state owns 16 consecutive slots. "4 Moderate/" has s = 3, so its fifth frame is 137 +
  // 48 + 4 = 189, and the last frame of all is at 248.
  for (int s = 0; s < static_cast<int>(sea_states.size()); ++s)
    for (int f = 0; f < sea_frames; ++f) {
      // File numbers start at 1 and have two digits: f = 0 gives sea01.png and f = 9 gives
      // sea10.png.
      const std::string frame = (f + 1 < 10 ? "sea0" : "sea") + std::to_string(f + 1) + ".png";
      v.push_back({first_sea_slot + sea_frames * s + f, "terrain/water/" + sea_states[s] + frame, instl, 0x23,
                   async});
    }

  v.push_back({1026, "interface/star.png", fatal, 0x22, now});
  v.push_back({1055, "world/moon.png", fatal, 0x22, now});
  v.push_back({1049, "world/overlays/aurora_1.png", fatal, 0x22, now});
  v.push_back({1050, "world/overlays/aurora_2.png", fatal, 0x22, now});
  v.push_back({1015, "world/overlays/bird_strike.png", fatal, 0x20022, now});
  v.push_back({1016, "world/overlays/hail_strike.png", fatal, 0x20022, now});
  v.push_back({1017, "world/overlays/bug_strike.png", fatal, 0x20022, now});
  v.push_back({1058, "world/overlays/static.png", fatal, 0x22, now});
  v.push_back({1018, "world/overlays/windshield2d/2d_rain_drops.png", fatal, 0x20002, now});
  v.push_back({1019, "world/overlays/windshield2d/2d_snow_flakes.png", fatal, 0x20002, now});
  v.push_back({991, "world/clouds/smoke_puff.png", fatal, 0x222, now});
  // The puffs fill 985 to 990 and the smoke puff holds 991, so a seventh puff would collide with
  // it.
  for (int n = 0; n < cloud_puffs; ++n)
    v.push_back({first_cloud_puff_slot + n, "world/clouds/cloud_puff" + std::to_string(n) + ".png", fatal,
                 0x20222, now});
  return v;
}

}  // namespace

const world_texture_load& world_first_texture()
{
  // Slot 1059 does not appear in the table, so a caller that wants every texture must load this
  // one as well.
  static const world_texture_load first{1059, "world/powerlines.png", instl, 0x80602, now};
  return first;
}

const std::vector<world_texture_load>& world_textures()
{
  // The table is built by the first call and not changed afterwards, so references to its entries
  // stay valid.
  static const std::vector<world_texture_load> table = build_table();
  return table;
}
