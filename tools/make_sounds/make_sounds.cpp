// Writes the simulator's sound files into <install>/Resources/sounds/: the
// engine, starter and propeller sounds by kind (inside and outside), and
// the system, contact, alert and weather sounds the aircraft sound slots
// name. The spoken call-outs come from speak_callouts.cmake. Each is a short mono 16-bit sound shaped for its use; continuous
// sounds loop seamlessly. Usage: make_sounds <install folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "wave_synth.h"

namespace {

// One second lets a whole-hertz tone, swing or pulse rate fit a whole number of cycles, so the end
// meets the start: 95 Hz gives 95 cycles. Keep the rates of looping sounds whole for this reason.
constexpr double loop_s = 1.0;
constexpr double short_s = 0.5;
constexpr double inside_peak = 0.35;  // heard through the cabin walls
constexpr double outside_peak = 0.7;

// One output file and the way to make it. The synth is not built until make is called, so a list
// of recipes holds no sample data; peak is handed to the synth when the samples are taken.
struct sound_recipe {
  std::string folder;
  std::string file;
  double peak;
  std::function<wave_synth()> make;
};

// Engines, starters and propellers: an outside sound and a duller, quieter
// inside one from the same recipe with the high noise cut.
using engine_maker = std::function<wave_synth(double noise_top_hz)>;

// Adds two recipes that call the same maker, with 900 Hz as the noise limit for inside and 4000 Hz
// for outside. The maker is captured by value because the argument is a temporary that is gone by
// the time main runs the recipe.
void add_pair(std::vector<sound_recipe>& r, const std::string& base, const engine_maker& make)
{
  r.push_back({"engine/", base + "_inn.wav", inside_peak, [make] { return make(900.0); }});
  r.push_back({"engine/", base + "_out.wav", outside_peak, [make] { return make(4000.0); }});
}

std::uint32_t seed_of(const std::string& name)
{
  // The multiplication wraps at 32 bits, which is well defined for unsigned values and part of the
  // hash. Reading unsigned chars keeps bytes above 127 from being sign-extended.
  std::uint32_t h = 2166136261u;  // FNV-1a: each sound its own fixed noise
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// Builds the full list in order without synthesising anything. The stored closures outlive this
// function, so they must hold copies of what they use, never references to locals.
std::vector<sound_recipe> recipes()
{
  std::vector<sound_recipe> r;
  // Engines: the firing pulses of a piston, the whine of turbines, the roar of jets and rockets.
  add_pair(r, "ENGINE_RECIPROCATING", [](double top) {
    // The last constructor argument is the noise seed. The engine-folder sounds number theirs by
    // hand, a different one for each pair, while the two sounds of a pair share it.
    return wave_synth(loop_s, true, 11).harmonics(40.0, 12, 1.0, 0.8).noise(0.4, top).swing(10.0, 0.3);
  });
  add_pair(r, "ENGINE_TURBOPROP", [](double top) {
    return wave_synth(loop_s, true, 12).harmonics(95.0, 6, 0.7, 0.7).tone(2100.0, 0.25).noise(0.6, top);
  });
  add_pair(r, "ENGINE_ELECTRIC", [](double top) {
    // Only the noise follows the limit, here 450 Hz inside and 2000 Hz outside. The tones are the
    // same in both versions.
    return wave_synth(loop_s, true, 13).tone(400.0, 0.8).tone(800.0, 0.3).noise(0.1, top * 0.5);
  });
  add_pair(r, "ENGINE_LO_BYPASS_JET", [](double top) {
    return wave_synth(loop_s, true, 14).noise(1.0, top * 0.5).tone(3200.0, 0.15).swing(3.0, 0.1);
  });
  add_pair(r, "ENGINE_HI_BYPASS_JET", [](double top) {
    return wave_synth(loop_s, true, 15).noise(0.8, top).tone(1450.0, 0.3).tone(2900.0, 0.1);
  });
  add_pair(r, "ENGINE_ROCKET", [](double top) {
    // Two layers of noise: a strong one up to 270 Hz inside or 1200 Hz outside, and a weaker one
    // up to the full limit.
    return wave_synth(loop_s, true, 16).noise(1.0, top * 0.3).noise(0.3, top).swing(7.0, 0.2);
  });
  // Starters: a cranking motor for pistons, rising whines for turbines.
  add_pair(r, "STARTER_RECIP", [](double top) {
    return wave_synth(loop_s, true, 21).harmonics(60.0, 8, 0.8, 0.75).noise(0.3, top).swing(6.0, 0.7);
  });
  add_pair(r, "STARTER_TURBOPROP", [](double top) {
    return wave_synth(loop_s, true, 22).tone(900.0, 0.6).tone(1800.0, 0.2).noise(0.4, top * 0.5);
  });
  add_pair(r, "STARTER_JET", [](double top) {
    return wave_synth(loop_s, true, 23).tone(1300.0, 0.5).tone(2600.0, 0.2).noise(0.5, top * 0.5);
  });
  // Propellers and rotors: blade-passing buzz, rotor slap, ducted fan.
  add_pair(r, "PROPELLER_OF_AIRPLANE", [](double top) {
    return wave_synth(loop_s, true, 31).harmonics(80.0, 10, 1.0, 0.7).noise(0.3, top).swing(80.0, 0.2);
  });
  add_pair(r, "PROPELLER_OF_GYRO", [](double top) {
    return wave_synth(loop_s, true, 32).noise(1.0, top * 0.5).harmonics(20.0, 4, 0.3, 0.7).swing(5.0, 0.8);
  });
  add_pair(r, "PROPELLER_OF_LIFTFAN", [](double top) {
    return wave_synth(loop_s, true, 33).noise(0.8, top).tone(310.0, 0.5).tone(620.0, 0.2);
  });
  add_pair(r, "PROPELLER_OF_HELO", [](double top) {
    return wave_synth(loop_s, true, 34).noise(1.0, top * 0.5).swing(6.0, 0.85).tone(1700.0, 0.1);
  });
  add_pair(r, "afterburner", [](double top) {
    return wave_synth(loop_s, true, 41).noise(1.0, top * 0.15).noise(0.4, top).swing(11.0, 0.15);
  });
  add_pair(r, "reverse_thrust", [](double top) {
    return wave_synth(loop_s, true, 42).noise(1.0, top * 0.4, 200.0).swing(4.0, 0.15);
  });

  // Holds the list by reference, so it is for use inside this function and must not be captured by
  // a recipe. The generic last parameter accepts any closure that returns a synth.
  const auto add = [&r](const std::string& folder, const std::string& file, double peak, auto make) {
    r.push_back({folder, file, peak, make});
  };
  // The name here is just a key for the seed and need not match the file name: "chaff" makes
  // chaff_flare.wav. Case counts, so "dashM" and "dashm" give different noise. Changing a key
  // changes the sound's noise.
  const auto seeded = [](const std::string& name, double seconds, bool loops) {
    return wave_synth(seconds, loops, seed_of(name));
  };
  // Systems.
  add("systems/", "APU.wav", 0.5, [=] { return seeded("APU", loop_s, true).tone(1150.0, 0.5).noise(0.6, 2500.0); });
  add("systems/", "avionics.wav", 0.25,
      [=] { return seeded("avionics", loop_s, true).harmonics(120.0, 3, 0.4, 0.5).noise(0.6, 6000.0, 1500.0); });
  add("systems/", "flap.wav", 0.4,
      [=] { return seeded("flap", loop_s, true).harmonics(300.0, 4, 0.6, 0.6).noise(0.3, 1200.0); });
  add("systems/", "gear.wav", 0.5,
      [=] { return seeded("gear", loop_s, true).harmonics(150.0, 6, 0.6, 0.7).noise(0.5, 800.0).swing(2.0, 0.3); });
  add("systems/", "gun.wav", 0.8,
      [=] { return seeded("gun", loop_s, true).noise(1.0, 3000.0).harmonics(70.0, 3, 0.5, 0.5).pulses(20.0, 0.3); });
  add("systems/", "chaff_flare.wav", 0.7,
      [=] { return seeded("chaff", short_s, false).noise(1.0, 5000.0, 300.0).envelope(0.002, 0.08); });
  add("systems/", "click.wav", 0.5,
      [=] { return seeded("click", 0.05, false).noise(1.0, 8000.0, 2000.0).envelope(0.0005, 0.004); });
  // Ground and water contact.
  for (int k = 1; k <= 4; ++k) {
    // From k = 1 to 4 the sound lasts 0.5 to 1.1 seconds and its noise limit rises from 210 to 390
    // Hz. The closure copies k and len, since the loop has moved on when it runs.
    const double len = 0.2 * k;
    add("contact/", "boom" + std::to_string(k) + ".wav", 0.9, [=] {
      return seeded("boom" + std::to_string(k), len + 0.3, false).noise(1.0, 150.0 + 60.0 * k).envelope(0.005, len * 0.5);
    });
  }
  add("contact/", "land_water.wav", 0.7,
      [=] { return seeded("water", loop_s, false).noise(1.0, 2500.0, 150.0).envelope(0.02, 0.35); });
  add("contact/", "roll_ground.wav", 0.6,
      [=] { return seeded("rollg", loop_s, true).noise(1.0, 120.0).noise(0.3, 900.0).swing(9.0, 0.3); });
  add("contact/", "roll_runway.wav", 0.5,
      [=] { return seeded("rollr", loop_s, true).noise(1.0, 250.0).harmonics(60.0, 3, 0.2, 0.5); });
  add("contact/", "skid_dry.wav", 0.5,
      [=] { return seeded("skidd", loop_s, true).tone(1250.0, 0.6).tone(1870.0, 0.3).noise(0.3, 3000.0); });
  add("contact/", "skid_wet.wav", 0.4,
      [=] { return seeded("skidw", loop_s, true).noise(1.0, 5000.0, 800.0).swing(3.0, 0.3); });
  // Returns a recipe rather than a sound, with the name copied into it. A rate of 2 and duty of
  // 0.75 over half a second make one dash of 0.375 seconds; a rate of 6 and duty of 0.4 make three
  // dots of about 0.07 seconds.
  const auto beep = [=](const std::string& name, double hz, double rate, double duty, double seconds) {
    return [=] { return seeded(name, seconds, false).tone(hz, 1.0).tone(2 * hz, 0.2).pulses(rate, duty); };
  };
  add("alert/", "alternator_off.wav", 0.5, beep("alt_off", 500.0, 3.0, 0.5, loop_s));
  add("alert/", "autopilot_disco.wav", 0.6, [=] {
    return seeded("ap_disco", loop_s, true).tone(1000.0, 1.0).tone(1500.0, 0.6).swing(4.0, 0.9);
  });
  add("alert/", "autopilot_fail.wav", 0.6, beep("ap_fail", 1200.0, 5.0, 0.5, loop_s));
  // Marker beacons (400, 1300 and 3000 Hz) and the station ident tone.
  add("alert/", "dash_OUTER.wav", 0.5, beep("dashO", 400.0, 2.0, 0.75, short_s));
  add("alert/", "dot_MIDDLE.wav", 0.5, beep("dotM", 1300.0, 6.0, 0.4, short_s));
  add("alert/", "dash_MIDDLE.wav", 0.5, beep("dashM", 1300.0, 2.0, 0.75, short_s));
  add("alert/", "dot_INNER.wav", 0.5, beep("dotI", 3000.0, 6.0, 0.4, short_s));
  add("alert/", "dash_morse.wav", 0.5, beep("dashm", 1020.0, 2.0, 0.75, short_s));
  add("alert/", "dot_morse.wav", 0.5, beep("dotm", 1020.0, 6.0, 0.4, short_s));
  add("alert/", "gear_warn_1.wav", 0.6, [=] { return seeded("gw1", loop_s, true).square(250.0, 1.0); });
  // The same 250 Hz square as the first warning, but on for 0.3 of every 0.5 seconds, so the two
  // differ by the interruption alone.
  add("alert/", "gear_warn_2.wav", 0.6, [=] { return seeded("gw2", loop_s, true).square(250.0, 1.0).pulses(2.0, 0.6); });
  add("alert/", "lo_rotor.wav", 0.6, [=] { return seeded("lorotor", loop_s, true).square(600.0, 1.0).swing(3.0, 0.8); });
  add("alert/", "fire_bell.wav", 0.6, [=] {
    return seeded("bell", loop_s, true).tone(950.0, 1.0).tone(2550.0, 0.5).tone(4200.0, 0.2).pulses(8.0, 0.5);
  });
  add("alert/", "radar_lock.wav", 0.6, beep("lock", 2000.0, 10.0, 0.5, loop_s));
  add("alert/", "seatbelt.wav", 0.5, [=] {
    return seeded("seatbelt", loop_s, false).tone(1050.0, 1.0).tone(1575.0, 0.3).envelope(0.005, 0.4);
  });
  add("alert/", "stall.wav", 0.6, [=] { return seeded("stall", loop_s, true).square(420.0, 1.0).tone(840.0, 0.3); });
  add("alert/", "te_climb.wav", 0.5, [=] { return seeded("teclimb", loop_s, false).tone(600.0, 1.0, 1400.0); });
  // Swaps the two frequencies of the climb sound. Neither is made as a loop.
  add("alert/", "te_descend.wav", 0.5, [=] { return seeded("tedesc", loop_s, false).tone(1400.0, 1.0, 600.0); });
  add("alert/", "transonic.wav", 0.5,
      [=] { return seeded("transonic", loop_s, true).noise(1.0, 400.0).swing(13.0, 0.7).tone(55.0, 0.3); });
  // Weather.
  add("weather/", "wind.wav", 0.5,
      [=] { return seeded("wind", loop_s, true).noise(1.0, 500.0, 60.0).swing(1.0, 0.5).noise(0.2, 1500.0, 600.0); });
  add("weather/", "rain.wav", 0.4, [=] { return seeded("rain", loop_s, true).noise(1.0, 7000.0, 1200.0).swing(5.0, 0.2); });
  add("weather/", "hail.wav", 0.5,
      [=] { return seeded("hail", loop_s, true).noise(1.0, 6000.0, 600.0).pulses(23.0, 0.25).noise(0.3, 3000.0, 400.0); });
  add("weather/", "hail_impact.wav", 0.7,
      [=] { return seeded("hailhit", 0.2, false).noise(1.0, 4000.0, 300.0).envelope(0.001, 0.03); });
  for (int k = 1; k <= 6; ++k) {
    // From k = 1 to 6 the length grows from 1.1 to 1.6 seconds, the main noise limit from 80 to
    // 180 Hz and the swing from 3 to 8 Hz, so the claps differ in more than their seed.
    const double len = 1.0 + 0.1 * k;
    add("weather/", "thunder" + std::to_string(k) + ".wav", 0.9, [=] {
      return seeded("thunder" + std::to_string(k), len, false)
          .noise(1.0, 60.0 + 20.0 * k)
          .noise(0.4, 400.0)
          .envelope(0.03 * k, 0.25 + 0.05 * k)
          .swing(2.0 + k, 0.5);
    });
  }
  return r;
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written; files written before
// that stay on disk.
int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <install folder>\n");
    return 2;
  }
  const std::filesystem::path root = std::filesystem::path(argv[1]) / "Resources" / "sounds";
  for (const sound_recipe& s : recipes()) {
    std::error_code ec;
    // This form reports errors through ec instead of throwing, and an existing folder is not an
    // error. The code is not checked here: if the folder is missing, the write below fails and
    // names the file.
    std::filesystem::create_directories(root / s.folder, ec);
    const std::filesystem::path out = root / s.folder / s.file;
    // The synth is built, sampled and dropped within this statement, so sounds are made one at a
    // time.
    if (!write_wave(out.string(), s.make().samples(s.peak))) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", out.string().c_str());
      return 1;
    }
  }
  return 0;
}
