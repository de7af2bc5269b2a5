#pragma once
// Old command names that files, key bindings and plug-ins written for
// earlier versions still use, each with the built-in command it now means.
#include <cstdint>

struct command_alias_rec {
  const char* old_name;
  int32_t index;
};

inline constexpr int command_alias_count = 118;

// In registration order.
extern const command_alias_rec command_aliases[];
