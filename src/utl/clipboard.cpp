/*
 * Keeps a table of clip type names in which a name's index is its type number. The operations
 * first make sure that "text" holds index 0, then the text functions go through the size, get and
 * set primitives, which here do nothing beyond that.
 */
#include "utl/clipboard.h"

#include <algorithm>

namespace {

// Registered clip type names, indexed by type, and the platform's format
// identifiers beside them (none on this platform). Built on first use and
// never renumbered.
std::vector<std::string> sClipStrings;
std::vector<int> sCITs;

void init_on_first_use()
{
  // An empty table is the sign that set-up has not run; names are only added, so it runs once this
  // way.
  if (sClipStrings.empty()) UTL_InitClipboard();
}

}  // namespace

void UTL_InitClipboard() { sClipStrings.emplace_back("text"); }

int UTL_GetTextClipType()
{
  init_on_first_use();
  return 0;
}

int UTL_SetTextToClipboard(const std::string& text)
{
  init_on_first_use();
  const void* data = text.data();
  const int type = UTL_GetTextClipType();
  const int size = static_cast<int>(text.size());
  // The primitive takes parallel arrays; the addresses of three locals serve as arrays of one.
  UTL_Clipboard_SetData(1, &type, &size, &data);
  return 0;
}

bool UTL_GetTextFromClipboard(std::string& text)
{
  init_on_first_use();
  const int type = UTL_GetTextClipType();
  const int size = UTL_Clipboard_GetSize(type);
  // The size primitive returns 0 here, so the function leaves before touching text.
  if (size <= 0) return false;
  std::string found(static_cast<std::size_t>(size), '\0');
  UTL_Clipboard_GetData(type, size, found.data());
  text = std::move(found);
  return true;
}

int UTL_RegisterPrivateClipType(const char* name)
{
  init_on_first_use();
  // Comparing a std::string with a null pointer is undefined, so null counts as the empty name.
  if (name == nullptr) name = "";
  const auto found = std::find(sClipStrings.begin(), sClipStrings.end(), name);
  if (found != sClipStrings.end()) return static_cast<int>(found - sClipStrings.begin());
  sClipStrings.emplace_back(name);
  return static_cast<int>(sClipStrings.size()) - 1;
}

bool UTL_Clipboard_HasClipType(int)
{
  init_on_first_use();
  return false;
}

void UTL_Clipboard_GetTypes(std::vector<int>&) { init_on_first_use(); }

int UTL_Clipboard_GetSize(int)
{
  init_on_first_use();
  return 0;
}

void UTL_Clipboard_GetData(int, int, void*) { init_on_first_use(); }

void UTL_Clipboard_SetData(int, const int*, const int*, const void* const*) { init_on_first_use(); }
