#pragma once
// Diagnostics of shader builds: compile and link logs, and the source GL
// holds for each stage, for finding what a broken program was given.
#include <string>

// The whole source GL holds for a shader object.
void get_shader_src(unsigned shader_obj, std::string& out);

// The info log of a shader or program object to Log.txt, headed by the name
// and the prefix text, and to standard output.
void log_shader_obj(const std::string& name, const std::string& prefix, unsigned obj);

// The source of each stage that exists (object not 0) to Log.txt and to
// "broken_vshad.glsl", "broken_gshad.glsl" or "broken_fshad.glsl" in the
// shader folder; for a geometry stage also the program's geometry settings.
void dump_shader_stages(unsigned program, unsigned vobj, unsigned gobj, unsigned fobj, const std::string& vpath,
                        const std::string& gpath, const std::string& fpath);
