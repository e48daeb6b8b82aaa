// The main window and the program-wide state the scan run reads.
#pragma once

#include <string>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/edit.h"
#include "controls/file_dialogs.h"
#include "controls/form.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/main_menu.h"
#include "controls/memo.h"
#include "controls/radio_button.h"
#include "system/text_file.h"

namespace velkoran {

class TForm1 : public TForm {
public:
    TForm1();

    TButton* Button1;
    TMemo* Memo1;
    TGroupBox* GroupBox1;
    TButton* Button2;
    TButton* Button3;
    TGroupBox* GroupBox2;
    TCheckBox* CheckBox1;
    TLabel* Label1;
    TLabel* Label2;
    TOpenDialog* OpenDialog1;
    TGroupBox* GroupBox3;
    TGroupBox* GroupBox4;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TEdit* Edit1;
    TButton* Button4;
    TSaveDialog* SaveDialog1;
    TMainMenu* MainMenu1;
    TMenuItem* N1;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Button4Click(TObject* Sender);
    void N1Click(TObject* Sender);

private:
    // The start-up defaults are applied once per run, whatever activation events the
    // window system sends.
    bool defaults_applied_ = false;
};

extern TForm1* Form1;

// true: folder mode; false: single-file mode.
extern bool DirMode;
// Path bytes of the log file.
extern std::string LogPath;
extern TextFile LogFile;

}  // namespace velkoran
