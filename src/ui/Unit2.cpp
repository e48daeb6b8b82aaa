/*
 * Builds the start-path window and wires its two events: a new drive moves the folder list to that
 * drive, and OK closes the window and turns on folder mode.
 */
#include "ui/Unit2.h"

#include "program_text.h"
#include "ui/search.h"

namespace velkoran {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    SetCaption(Cp1251Text("стартовый путь"));
    SetPosition(433, 256);
    SetClientSize(193, 249);

    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->SetBounds(0, 0, 193, 185);
    DirectoryListBox1->SetTabOrder(0);

    Button1 = new TButton(this);
    Button1->SetBounds(56, 224, 75, 25);
    Button1->SetCaption("OK");
    Button1->SetTabOrder(1);

    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->SetBounds(24, 192, 145, 19);
    DriveComboBox1->SetTabOrder(2);

    Button1->OnClick = Bind(this, &TForm2::Button1Click);
    DriveComboBox1->OnChange = Bind(this, &TForm2::DriveComboBox1Change);
}

void TForm2::Button1Click(TObject* /*Sender*/) {
    Close();
    // Nothing else in this window sets DirMode, so closing it without OK leaves the mode as it
    // was. The chosen folder is not copied here; it stays in DirectoryListBox1.
    DirMode = true;
}

void TForm2::DriveComboBox1Change(TObject* /*Sender*/) { DirectoryListBox1->SetDrive(DriveComboBox1->Drive()); }

}  // namespace velkoran
