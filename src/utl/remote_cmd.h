#pragma once
// Named developer actions, each declared as a static object next to its
// function. They are announced by number to the remote-control plug-in, and
// one runs when its number is written to "sim/private/remote/cmd_port".
#include <cstdint>

class UTL_remote_cmd {
 public:
  // name is not copied: it must outlive the command (a string literal).
  UTL_remote_cmd(const char* name, void (*callback)());
  // Commands are never removed from the list, so only static objects may
  // be commands.
  ~UTL_remote_cmd() = default;
  UTL_remote_cmd(const UTL_remote_cmd&) = delete;
  UTL_remote_cmd& operator=(const UTL_remote_cmd&) = delete;

  // Finds the plug-in, registers the port and announces every command.
  static void init_remote_cmds();
  // Announces this command again, when the plug-in is known.
  void publish();
  // The port's write accessor: runs the command whose id is value.
  static void invoke(void* ref, int value);

  int32_t get_id() const { return id; }

  static int free_id;
  static UTL_remote_cmd* cmd_list;

 private:
  UTL_remote_cmd* next;
  void (*callback)();
  const char* name;
  int32_t id;
};

// The port's read accessor: the port always reads 0.
int dummy_read(void* ref);

// The record sent with each announcement, valid only during the call.
struct remote_cmd_announcement {
  int32_t id;
  const char* name;
};
