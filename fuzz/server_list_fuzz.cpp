// Feeds arbitrary bytes to the update server list reader and the decision
// the version window makes from it.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "shell/update_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put(server_list_name, data, size);
  about_state st;
  update_installer beta, final_inst;
  try {
    UPD_read_server_list(server_list_name, st, beta, final_inst);
    UPD_evaluate(st, beta, final_inst, 1000, "example.org");
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
