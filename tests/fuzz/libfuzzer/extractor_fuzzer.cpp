// libFuzzer target: every input must give the same texts from the fast searches as from
// the literal steps, and the fast searches must stay inside the data (ASan watches an
// exactly sized copy).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "../literal_extractor.h"
#include "scan/version_text.h"

namespace {

// A mismatch aborts, and libFuzzer keeps the input as a crash file.
void Check(const std::string& fast, const std::string& literal, const char* what) {
    if (fast == literal) return;
    std::fprintf(stderr, "%s differs: fast \"%s\" (%zu bytes), literal \"%s\" (%zu bytes)\n", what, fast.c_str(),
                 fast.size(), literal.c_str(), literal.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::unique_ptr<char[]> copy(new char[size]);
    if (size > 0) std::memcpy(copy.get(), bytes, size);
    const std::string_view data(copy.get(), size);

    namespace fast = velkoran;
    namespace literal = velkoran::literal;
    Check(fast::MarkerText(data), literal::MarkerText(data), "marker text");
    Check(fast::StackendText(data), literal::StackendText(data), "STACKEND text");
    Check(fast::TrimUnderscores(data), literal::TrimUnderscores(data), "underscore trim");
    Check(fast::ExtractVersionText(data), literal::ExtractVersionText(data), "version text");
    return 0;
}
