// A second, deliberately plain reading of the extractor's steps, one byte at a time, kept
// as the oracle the fast searches are checked against.
#pragma once

#include <string>
#include <string_view>

namespace velkoran::literal {

std::string MarkerText(std::string_view data);
std::string StackendText(std::string_view data);
std::string TrimUnderscores(std::string_view text);
std::string ExtractVersionText(std::string_view data);

}  // namespace velkoran::literal
