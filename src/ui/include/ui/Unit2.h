// The start-path window: the folder whose tree a folder-mode scan walks, picked by drive
// and folder.
#pragma once

#include "controls/button.h"
#include "controls/directory_list_box.h"
#include "controls/drive_combo_box.h"
#include "controls/form.h"

namespace velkoran {

class TForm2 : public TForm {
public:
    TForm2();

    TDirectoryListBox* DirectoryListBox1;
    TButton* Button1;
    TDriveComboBox* DriveComboBox1;

    void Button1Click(TObject* Sender);
    void DriveComboBox1Change(TObject* Sender);
};

extern TForm2* Form2;

}  // namespace velkoran
