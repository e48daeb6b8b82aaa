// Words, code points and line ends in a memo's UTF-16 text, the same on every toolkit.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace velkoran {

// Letters and digits of any script, and "_".
bool InWord(char16_t unit);

// The place one code point before or after `column`; a surrogate pair counts as one.
int PreviousCodePoint(std::u16string_view text, int column);
int NextCodePoint(std::u16string_view text, int column);

// The caret's next or previous place from `column` by code points, or by words: to the
// start of the next word (past this word or run of other characters, then the spaces
// after it), or to the start of this or the previous word.
int StepInText(std::u16string_view text, int column, bool next, bool words);

// Where the word around `column` starts and ends; one code point when there is no word.
std::pair<int, int> WordAround(std::u16string_view text, int column);

// The memo's lines are separated by "\n", whatever ended them on the clipboard: CR LF,
// CR, or the Unicode line and paragraph separators.
std::u16string FoldLineEnds(std::u16string_view text);

}  // namespace velkoran
