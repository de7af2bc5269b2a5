#pragma once
// The fog distances a world pass hands to the terrain shaders, and whether
// the planet background is drawn behind the scenery.

struct world_pass_fog {
  // Texture fog against the sky target: from g2 (between 0.75 and 1 times
  // the fog start) to g1 (between fog start and fog end).
  float g1, g2;
  // Fog against the planet target: the nearer of fog start and scenery
  // fade start, to the nearer of fog end and visibility limit.
  float w0, w1;
};

// fog_start, fog_end: the sky's fog range; fade_start, vis_limit: where the
// scenery starts to fade and ends, metres.
world_pass_fog world_pass_fog_for(float fog_start, float fog_end, float fade_start, float vis_limit);

// The planet shows behind the scenery where the fog reaches past the
// scenery's fade; never in the water reflection (pass 1).
bool world_pass_draws_planet(int pass, float fog_end, float fade_start);

// The far distance of the planet's depth range: past the planet's limb (the
// farthest point of it in sight), and never short of where the scenery
// starts to fade.
float world_pass_planet_far(float near_clip, float w0, float dis_to_limb);
