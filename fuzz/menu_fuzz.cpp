// Feeds arbitrary bytes to the menu file reader and, with the first byte
// odd, to the translation file reader of the language the byte picks.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "shell/shared_constants.h"
#include "ui/menu_file.h"
#include "utl/translate.h"
#include "utl/translate_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  try {
    if (data[0] & 1) {
      const int lang = 1 + (data[0] >> 1) % (lang_count - 1);
      fuzz_install::get().put(kLangInfo[lang].file, data + 1, size - 1);
      UTL_translate_load(lang);
      UTL_translate_clear();
    } else {
      fuzz_install::get().put(rsrc_path + "menus/" + kLangInfo[lang_english].folder + "Zarvex.txt", data + 1, size - 1);
      MENU_read_file(rsrc_path, "Zarvex.txt");
    }
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
