// A one-line edit box.
#pragma once

#include <string>

#include "path_text.h"
#include "win_control.h"

namespace velkoran {

class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* parent);

    // What the box shows now, encoded as the kind of text last set.
    std::string Text() const;
    void SetText(const std::string& text);
    void SetText(const PathText& text);

private:
    void Display(const std::string& bytes, bool path);
    bool holds_path_ = false;
};

}  // namespace velkoran
