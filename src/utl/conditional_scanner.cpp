#include "utl/conditional_scanner.h"

#include <cstring>
#include <mutex>

#include "shell/shell_globals.h"
#include "utl/txt_scan.h"

// Section states:
//   1  active: the condition of the IF or ELSE IF holds
//  -1  inactive: the condition is false; a plain ELSE activates the section
//   0  inactive because an enclosing section is; ELSE never activates it
//   2  active ELSE of a false section
//  -2  inactive ELSE of a true section, or of one inside an inactive section
namespace {

constexpr int section_active = 1;
constexpr int section_false = -1;
constexpr int section_outer_off = 0;
constexpr int plain_else_factor = -2;
constexpr int else_of_outer_off = -2;

// True when word stands at p and is followed by a byte allowed by blank_only
// (a space or tab), or otherwise by any word end or the end of the data.
bool word_at(const char* p, const char* end, const char* word, bool blank_only)
{
  const size_t n = std::strlen(word);
  if (static_cast<size_t>(end - p) < n || std::memcmp(p, word, n) != 0) return false;
  if (p + n == end) return !blank_only;
  return blank_only ? txt_is_blank(p[n]) : txt_is_word_end(p[n]);
}

void log_problem(const xmap_class& x, const char* message)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << message;
  }
  x.TXT_xer_line();
}

}  // namespace

conditional_scanner::conditional_scanner(xmap_class* s, const conditional_t* v)
    : scanner(s), variables(v), sections{section_active}
{
  scan_more();
}

int conditional_scanner::get_conditional(bool negate)
{
  xmap_class& x = *scanner;
  for (const conditional_t* var = variables; var != nullptr && var->name != nullptr; ++var) {
    while (x.cur < x.end && txt_is_blank(*x.cur)) ++x.cur;
    // An empty name could never be written after IF; it must not match
    // the blank or line end that follows a bare IF.
    if (var->name[0] != 0 && word_at(x.cur, x.end, var->name, false)) {
      x.cur += std::strlen(var->name);
      return negate ? 1 - var->value : var->value;
    }
  }
  log_problem(x, "ERROR: unknown variable for IF statement.\n");
  return 1;
}

void conditional_scanner::scan_more()
{
  xmap_class& x = *scanner;
  // IF or ELSE IF with the cursor just after "IF": an optional NOT, then
  // the variable.
  auto condition = [&]() {
    const char* after_if = x.cur;
    while (x.cur < x.end && txt_is_blank(*x.cur)) ++x.cur;
    bool negate = false;
    if (word_at(x.cur, x.end, "NOT", true)) {
      x.cur += 3;
      negate = true;
    } else {
      x.cur = after_if;
    }
    return get_conditional(negate);
  };
  auto skip_blanks = [&]() {
    while (x.cur < x.end && txt_is_blank(*x.cur)) ++x.cur;
  };
  auto skip_line = [&]() {
    while (x.cur < x.end && !txt_is_eoln(*x.cur)) ++x.cur;
    while (x.cur < x.end && (txt_is_blank(*x.cur) || txt_is_eoln(*x.cur))) ++x.cur;
  };

  for (;;) {
    if (x.at_end()) return;
    skip_blanks();
    if (x.at_end()) return;

    if (word_at(x.cur, x.end, "IF", true)) {
      x.cur += 2;
      const int v = condition();
      sections.push_back(sections.back() < section_active ? section_outer_off
                                                          : (v != 0 ? section_active : section_false));
      continue;
    }

    if (word_at(x.cur, x.end, "ELSE", false)) {
      x.cur += 4;
      if (sections.size() == 1) {
        log_problem(x, "WARNING: ELSE statement is not inside an IF statement.\n");
        continue;
      }
      int& top = sections.back();
      if (top != section_false && top != section_outer_off && top != section_active) {
        log_problem(x, "WARNING: more than one ELSE statement for an IF statement.\n");
        continue;
      }
      skip_blanks();
      if (word_at(x.cur, x.end, "IF", true)) {
        x.cur += 2;
        const int v = condition();
        if (top != section_outer_off) top = v != 0 ? section_active : section_false;
        continue;
      }
      top = top == section_outer_off ? else_of_outer_off : top * plain_else_factor;
      continue;
    }

    if (word_at(x.cur, x.end, "ENDIF", false)) {
      x.cur += 5;
      if (sections.size() == 1) {
        log_problem(x, "WARNING: ENDIF in file is not matched by an IF statement.\n");
        continue;
      }
      sections.pop_back();
      skip_line();
      continue;
    }

    if (sections.back() > 0) return;
    skip_line();
  }
}
