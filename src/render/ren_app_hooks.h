#pragma once
// Where rendering differs between the programs; defined by each.

// Whether the render features (shaders, HDR, water, shadows, scattering,
// fog layers, cloud shadows) follow the card and the rendering settings,
// and projected textures follow the water and the weather; the editors
// answer each with no and keep their ground pattern still.
bool APP_render_features();
