/*
 * Splits the process's UTF-16 command line into UTF-8 words, so letters outside the ANSI code page
 * survive.
 */
#include "system/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include "wide_text.h"

namespace velkoran {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // When the split fails, argv's words are returned unconverted.
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back(Utf8Of(wide[i]));
    ::LocalFree(wide);
    return words;
}

}  // namespace velkoran
