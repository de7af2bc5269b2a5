#include "utl/remote_cmd.h"

#include <mutex>

#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"

namespace {

constexpr const char* remote_signature = "zarvexsdk.examples.privatecommands";
constexpr const char* port_path = "sim/private/remote/cmd_port";
// The remote-control plug-in's request to list a new command.
constexpr std::int32_t msg_add_command = 0x01000000;

// Constant-initialised, so commands constructed during static
// initialisation of any file find them ready.
int remote_plugin = -1;
int inited = 0;

}  // namespace

int UTL_remote_cmd::free_id = 1;
UTL_remote_cmd* UTL_remote_cmd::cmd_list = nullptr;

UTL_remote_cmd::UTL_remote_cmd(const char* in_name, void (*in_callback)())
    : next(cmd_list), callback(in_callback), name(in_name), id(free_id++)
{
  cmd_list = this;
  if (inited)
    publish();
}

void UTL_remote_cmd::init_remote_cmds()
{
  remote_plugin = zvpmFindPluginBySignature(remote_signature);
  if (remote_plugin != -1) {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "Found remote plugin: " << remote_plugin << "\n";
  }
  // The port is never unregistered, so its handle is not kept.
  zvpmRegisterDataAccessor(port_path, zvpm_type_int, 1, dummy_read, invoke, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr);
  inited = 1;
  for (UTL_remote_cmd* c = cmd_list; c; c = c->next)
    c->publish();
}

void UTL_remote_cmd::publish()
{
  if (remote_plugin == -1)
    return;
  remote_cmd_announcement record{id, name};
  zvpmSendMessageToPlugin(remote_plugin, msg_add_command, &record);
}

void UTL_remote_cmd::invoke(void*, int value)
{
  for (UTL_remote_cmd* c = cmd_list; c; c = c->next)
    if (c->id == value) {
      c->callback();
      return;
    }
}

int dummy_read(void*) { return 0; }
