// The main window's layout: every control with its place, text, tab order and handler.
#include "program_text.h"
#include "ui/search.h"

namespace velkoran {

// Each control names its parent in its constructor, so a group box is built before what it holds.
// Bounds and tab order count within that parent, which is why both start again inside each group.
TForm1::TForm1() {
    SetCaption("VELKORAN");
    SetPosition(236, 130);
    SetClientSize(713, 740);

    Button1 = new TButton(this);
    Button1->SetBounds(312, 576, 75, 25);
    Button1->SetCaption("SCAN");
    Button1->SetTabOrder(0);

    // The heights have to add up: the memo fills 0 to 513, GroupBox1 runs to 569, and GroupBox2
    // covers the last 113 pixels, from 627 to 740. Button1 and the two labels sit in the gap
    // between, so changing one height means moving the others.
    Memo1 = new TMemo(this);
    Memo1->SetBounds(0, 0, 713, 513);
    Memo1->SetAlign(alTop);
    Memo1->SetTabOrder(1);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetBounds(0, 513, 713, 56);
    GroupBox1->SetAlign(alTop);
    GroupBox1->SetCaption("OPEN");
    GroupBox1->SetTabOrder(2);

    Button2 = new TButton(GroupBox1);
    Button2->SetBounds(80, 16, 75, 25);
    Button2->SetCaption("DIR");
    Button2->SetTabOrder(0);

    Button3 = new TButton(GroupBox1);
    Button3->SetBounds(192, 16, 75, 25);
    Button3->SetCaption("FILE");
    Button3->SetTabOrder(1);

    GroupBox2 = new TGroupBox(this);
    GroupBox2->SetBounds(0, 627, 713, 113);
    GroupBox2->SetAlign(alBottom);
    GroupBox2->SetCaption("LOG");
    GroupBox2->SetTabOrder(3);

    CheckBox1 = new TCheckBox(GroupBox2);
    CheckBox1->SetBounds(32, 48, 97, 17);
    CheckBox1->SetCaption("ENABLE");
    // Logging starts switched on, which fits the log controls being left enabled below.
    // CheckBox1Click uses controls that are not created yet at this point, so it must not be bound
    // by now.
    CheckBox1->SetChecked(true);
    CheckBox1->SetTabOrder(0);

    // Stays empty until Button2Click or Button3Click puts the chosen folder or file in it.
    Label1 = new TLabel(this);
    Label1->SetPosition(8, 608);

    Label2 = new TLabel(this);
    Label2->SetPosition(24, 576);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetOptions(ofHideReadOnly | ofEnableSizing);

    // The two inner groups stand side by side: this one spans 260 to 711, and GroupBox4 spans 123
    // to 260, ending where this one begins.
    GroupBox3 = new TGroupBox(GroupBox2);
    GroupBox3->SetBounds(260, 15, 451, 96);
    GroupBox3->SetAlign(alRight);
    GroupBox3->SetCaption(Cp1251Text("Сохранить"));
    GroupBox3->SetTabOrder(1);

    GroupBox4 = new TGroupBox(GroupBox2);
    GroupBox4->SetBounds(123, 15, 137, 96);
    GroupBox4->SetAlign(alRight);
    GroupBox4->SetCaption(Cp1251Text("Запись"));
    GroupBox4->SetTabOrder(2);

    RadioButton1 = new TRadioButton(GroupBox4);
    RadioButton1->SetBounds(8, 24, 113, 17);
    RadioButton1->SetCaption(Cp1251Text("добавить в лог"));
    // Appending is the start-up choice, so a first scan adds to an existing log.
    RadioButton1->SetChecked(true);
    RadioButton1->SetTabOrder(0);

    RadioButton2 = new TRadioButton(GroupBox4);
    RadioButton2->SetBounds(8, 56, 113, 17);
    RadioButton2->SetCaption(Cp1251Text("новый лог"));
    RadioButton2->SetTabOrder(1);

    Edit1 = new TEdit(GroupBox3);
    Edit1->SetBounds(8, 40, 377, 21);
    Edit1->SetTabOrder(0);

    Button4 = new TButton(GroupBox3);
    Button4->SetBounds(392, 40, 43, 25);
    Button4->SetCaption(". .");
    Button4->SetTabOrder(1);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->SetFilter(Cp1251Text("текстовый файл|*.txt"));
    SaveDialog1->SetDefaultExt("*.txt");
    SaveDialog1->SetOptions(ofHideReadOnly | ofEnableSizing);

    MainMenu1 = new TMainMenu(this);
    N1 = new TMenuItem(MainMenu1);
    N1->SetCaption(Cp1251Text("О программе"));

    // Bound last, so that setting up the controls raises none of them.
    OnActivate = Bind(this, &TForm1::FormActivate);
    Button1->OnClick = Bind(this, &TForm1::Button1Click);
    Button2->OnClick = Bind(this, &TForm1::Button2Click);
    Button3->OnClick = Bind(this, &TForm1::Button3Click);
    CheckBox1->OnClick = Bind(this, &TForm1::CheckBox1Click);
    Button4->OnClick = Bind(this, &TForm1::Button4Click);
    N1->OnClick = Bind(this, &TForm1::N1Click);
}

}  // namespace velkoran
