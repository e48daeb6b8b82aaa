#include "system/outgoing_text.h"

#include "wide_text.h"

namespace velkoran {

namespace {

constexpr unsigned kWindowsCyrillic = 1251;

}  // namespace

std::string PathTextOut(std::string_view path) { return AnsiOf(WideOf(path)); }

std::string ProgramTextOut(std::string_view cp1251) { return AnsiOf(WideOfCodePage(cp1251, kWindowsCyrillic)); }

}  // namespace velkoran
