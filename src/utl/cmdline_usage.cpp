/*
 * Holds the help text that UTL_cmdline::init_common prints for "-h" or "--help" before it ends the
 * process with status 0. The text is only printed, never parsed: nothing ties it to the options
 * the program looks up, so a renamed option has to be changed here by hand. Keys are matched whole
 * and with their case, which makes the exact spelling matter to the reader.
 */
#include "utl/cmdline_usage.h"

// A raw string: line breaks, indents and quotes reach the user as typed, a backslash is no escape,
// and a comment put inside would be printed. The text ends at the first closing parenthesis
// followed directly by a double quote, so that pair cannot appear within it. It stops without a
// line break because the caller adds one. It is written with fputs, not as a printf format, so a
// percent sign needs no doubling.
const char* const cmdline_usage_text =
    R"(Usage: Zarvex [options...]

Options take the form --flag or --flag=value. The OpenGL options apply to
all programs of the Zarvex family; the frame-rate test applies to the
simulator only.

--help
-h
    Print this text and quit.

--no_sound
    Run without sound.

--missing_strings
    Write every text that has no translation in the current language to
    Log.txt.

--update_host=<name>
    Look for newer versions on this server for this run. Without it (and
    without a server in the preferences) no update check is made.

--lang=<lang code>
    Run in the given language when no language preference is saved yet,
    instead of detecting the system's language.

--allow_rosetta
    Allow running under processor emulation.

OPTIONS TO AUTO-CONFIGURE ZARVEX

--pref:<key>=<value>
    Override one preference. May be given many times.

--dref:<ref>=<value>
    Set a data reference at start-up. This is meant for data references
    that the simulator creates; those that plug-ins create do not exist yet
    when the options are applied.

OPTIONS TO DISABLE HARDWARE ACCELERATION

These options trade frame rate for working around faults in graphics
drivers.

--no_vbos
    Do not use vertex buffer objects.

--no_fbos
    Do not use frame buffer objects.

--no_pbos
    Do not use pixel buffer objects.

--no_sprites
    Do not use point sprites.

--no_pixel_counters
    Do not use occlusion queries.

--no_aniso_filtering
    Do not use anisotropic texture filtering.

--no_hw_mipmap
    Do not let the hardware build texture mipmaps.

--no_fshaders
    Do not use fragment shaders.

--no_vshaders
    Do not use vertex shaders.

--no_glsl
    Do not use the OpenGL shading language.

--limited_glsl
    Act as if the hardware had the most limited shading language.

--unlimited_glsl
    Run the advanced shaders on first-generation shading hardware. This may
    crash the program.

--no_threaded_ogl
    Do not use a second OpenGL context on a loader thread.

OPTIONS TO ENABLE INCOMPATIBLE HARDWARE ACCELERATION

These options force features that are normally switched off because of
known faults in graphics drivers.

--use_vbos
    Use vertex buffer objects.

--use_sprites
    Use point sprites.

--use_fshaders
    Use fragment shaders.

--use_vshaders
    Use vertex shaders.

--use_glsl
    Use the OpenGL shading language.

--use_fbos
    Use frame buffer objects.

--force_run
    Run even when minimum requirements, such as two texture units, are
    missing.

FRAMERATE TEST

--fps_test=n
    Run the frame-rate test n, a three-digit number that combines the
    camera angle, the scenery complexity and the weather. The test runs for
    90 seconds, writes three frame rates to Log.txt (panel view, view
    without panel, and paused view without panel) and ignores the
    preferences file.

--require_fps=n
    After --fps_test: run one 30-second test with the flight model paused
    and exit with status 0 when the measured rate is above n, else 1.

--qa_script=<file>
    Run time-based commands from a text file to monitor performance.

--start_lat_lon_ele=<lat>,<lon>,<elevation>[,<heading>]
    Start in the air at this latitude and longitude (degrees), elevation
    (metres above sea level) and true heading (degrees), instead of at the
    start airport.)";
