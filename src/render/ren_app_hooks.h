#pragma once
// Where rendering differs between the programs; defined by each.

// Whether the render features (shaders, HDR, water, shadows, scattering,
// fog layers, cloud shadows) follow the card and the rendering settings;
// the editors answer each with no.
bool APP_render_features();
