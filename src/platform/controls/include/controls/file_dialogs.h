// The file-open and file-save dialogs. Each keeps its file name from one run to the next:
// a run opens with it in the name box, a confirmed run replaces it, a cancelled one
// leaves it as it was.
#pragma once

#include <string>

#include "component.h"

namespace velkoran {

enum TOpenOption : unsigned {
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,
    ofHideReadOnly = 1u << 2,
    ofFileMustExist = 1u << 3,
    ofEnableSizing = 1u << 4,
};
using TOpenOptions = unsigned;

class TFileDialog : public TComponent {
public:
    // A path's bytes, as the file system takes them.
    const std::string& FileName() const { return file_name_; }
    // "description|pattern" pairs, joined by "|", in Windows-1251.
    void SetFilter(const std::string& filter) { filter_ = filter; }
    // Added to a name typed without an extension; a leading "*." is ignored.
    void SetDefaultExt(const std::string& default_ext) { default_ext_ = default_ext; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions options) { options_ = options; }

    // Runs the dialog modally; true when the user confirmed a name.
    bool Execute();

protected:
    TFileDialog(TComponent* owner, bool save);

private:
    bool RunDialog();

    bool save_;
    std::string file_name_;
    std::string filter_;
    std::string default_ext_;
    TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(TComponent* owner) : TFileDialog(owner, false) {}
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TFileDialog(owner, true) {}
};

}  // namespace velkoran
