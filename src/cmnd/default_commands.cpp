#include "cmnd/default_commands.h"

#include <iterator>

const default_command_rec default_commands[] = {
    {"cmnd_nothing", "sim/none/none", "Do nothing at all!", 3, 0, 0},
};

const int default_command_count = static_cast<int>(std::size(default_commands));
