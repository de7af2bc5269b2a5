#pragma once
// The tree program ("trees.glsl") that forest layers draw with: the
// pictures of a forest's texture sheet on upright quads, alpha-cut, lit by
// the scene's sky and sun lights and fogged like the terrain. Main thread.
class TEX_obj;

// The vertex attributes of the instanced variant that take an instance's
// three rows of four floats (the display list's instance attributes).
struct OGL_tree_shader_slots {
  int rows[3] = {-1, -1, -1};
};

// Binds the sheet to unit 0 and the program (the instanced variant when
// instanced is nonzero, which fills slots); depth test and writes on, both
// sides drawn, coordinate set 1 going to unit 0. A sheet still loading
// binds the blank texture.
void OGL_tree_shader_setup(TEX_obj* sheet, int instanced, OGL_tree_shader_slots* slots);
// Unbinds the program and culls back faces again.
void OGL_tree_shader_reset();
