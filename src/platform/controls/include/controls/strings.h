// A list of text lines, as a memo holds them.
#pragma once

#include <string>

#include "path_text.h"

namespace velkoran {

class TStrings {
public:
    virtual ~TStrings() = default;

    void Add(const std::string& line) { AddLine(line, false); }
    void Add(const PathText& line) { AddLine(line.bytes, true); }
    virtual int Count() const = 0;
    // A line as its bytes, encoded as the kind of text it was added as.
    virtual std::string operator[](int index) const = 0;
    // Every line followed by "\n".
    virtual std::string Text() const = 0;
    virtual void Clear() = 0;

protected:
    virtual void AddLine(const std::string& bytes, bool path) = 0;
};

}  // namespace velkoran
