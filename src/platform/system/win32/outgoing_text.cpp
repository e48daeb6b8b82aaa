/*
 * Paths leave in the ANSI code page, "?" replacing what it lacks; CP1251 text leaves as UTF-8.
 */
#include "system/outgoing_text.h"

#include "system/cp1251.h"
#include "wide_text.h"

namespace velkoran {

std::string PathTextOut(std::string_view path) { return AnsiOf(WideOf(path)); }

std::string ProgramTextOut(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

}  // namespace velkoran
