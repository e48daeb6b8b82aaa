// The main window's commands and the program-wide state they share with the scan run.
#include "ui/search.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "system/default_log_path.h"
#include "main_window_seams.h"
#include "controls/application.h"
#include "program_text.h"
#include "scan/read_ahead_source.h"
#include "scan/scan_run.h"

namespace velkoran {

TForm1* Form1 = nullptr;
bool DirMode = false;
std::string LogPath;
TextFile LogFile;

namespace {

// SCAN is refused while a run goes on, however the run ends: a second run would take
// over the log file the first one is writing.
class ScanButtonBusy {
public:
    explicit ScanButtonBusy(TButton& button) : button_(button), had_focus_(button.Focused()) {
        // A disabled button hands its focus on to the next control, the memo, where keys
        // typed during the run would land; the focus stays nowhere until the user puts it
        // somewhere, and comes back here at the end.
        if (had_focus_) button_.GiveUpFocus();
        button_.SetEnabled(false);
    }
    ~ScanButtonBusy() {
        button_.SetEnabled(true);
        if (had_focus_) button_.SetFocus();
    }
    ScanButtonBusy(const ScanButtonBusy&) = delete;
    ScanButtonBusy& operator=(const ScanButtonBusy&) = delete;

private:
    TButton& button_;
    bool had_focus_;
};

}  // namespace

void TForm1::Button1Click(TObject* /*Sender*/) {
    const ScanButtonBusy busy(*Button1);
    Label2->SetCaption(Cp1251Text("Операция в процессе . . . . . ."));
    MemoSink memo(*Memo1);
    LogControls log_controls(*this);
    ApplicationPump pump;
    // Only bytes are read ahead: every handler still runs on this thread.
    ReadAheadImageSource images;
    ScanRun run({memo, pump, images, {}}, log_controls, LogFile);
    if (DirMode)
        run.ScanTree(Form2->DirectoryListBox1->Directory());
    else
        run.ScanFile(OpenDialog1->FileName());
    run.Finish();
    Label2->SetCaption("OK");
    ShowMessage(Cp1251Text("_             ГОТОВА!!!!!!               _"));
}

void TForm1::Button2Click(TObject* /*Sender*/) {
    Form2->ShowModal();
    const std::string folder = Form2->DirectoryListBox1->Directory();
    if (!folder.empty()) Label1->SetCaption(PathText{folder});
}

void TForm1::CheckBox1Click(TObject* /*Sender*/) {
    const bool on = CheckBox1->Checked();
    RadioButton1->SetEnabled(on);
    RadioButton2->SetEnabled(on);
    Edit1->SetEnabled(on);
    Button4->SetEnabled(on);
}

void TForm1::Button3Click(TObject* /*Sender*/) {
    OpenDialog1->Execute();
    DirMode = false;
    Label1->SetCaption(PathText{OpenDialog1->FileName()});
}

void TForm1::FormActivate(TObject* /*Sender*/) {
    if (defaults_applied_) return;
    defaults_applied_ = true;
    DirMode = true;
    LogPath = DefaultLogPath();
    Edit1->SetText(PathText{LogPath});
}

void TForm1::Button4Click(TObject* /*Sender*/) {
    if (SaveDialog1->Execute()) LogPath = SaveDialog1->FileName();
    Edit1->SetText(PathText{SaveDialog1->FileName()});
}

void TForm1::N1Click(TObject* /*Sender*/) { Form3->ShowModal(); }

}  // namespace velkoran
