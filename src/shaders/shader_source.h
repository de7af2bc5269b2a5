#pragma once
// The text each shader stage is compiled from: the generated prefixes and
// the file text with its include directives expanded.
#include <string>
#include <vector>

class xmap_class;

// The shader folder, relative to the install folder; includes are always
// taken from here, whichever file holds the directive.
inline const std::string shader_folder = "Resources/shaders/";

// How many include levels a main file may have below it.
inline constexpr int shader_include_depth = 10;

// Appends the scanner's text to out with every `#include "name"` replaced by
// the expanded file of the shader folder. Directives nested deeper than
// `depth` levels, naming a file outside the shader folder or a file that
// cannot be read stay as written; the first two are logged.
void do_glsl_substitutions(xmap_class& file, std::string& out, int depth);

// Reads the file at path (relative to the install folder) with its includes
// expanded into out; false when the file cannot be read.
bool read_shader_file(const std::string& path, std::string& out);

// The texts of a null-ended array of names (none for a null array).
std::vector<std::string> shader_names_of(const char* const* list);

// The platform and hardware defines every stage shares.
std::string shader_common_prefix(bool has_geometry_stage);
// The first lines of each stage, from the driver's capabilities.
std::string shader_vertex_prefix();
std::string shader_geometry_prefix();
std::string shader_fragment_prefix();
