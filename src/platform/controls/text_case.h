// Letter case for the texts the lists show and sort: the Latin, Latin-1 and Cyrillic
// capitals a file system name or a volume label holds, without a toolkit's tables.
#pragma once

#include <string>

namespace velkoran {

std::u16string LowerCase(std::u16string text);
// Negative, zero or positive as `a` sorts before, with or after `b`, case ignored.
int CompareIgnoringCase(const std::u16string& a, const std::u16string& b);

}  // namespace velkoran
