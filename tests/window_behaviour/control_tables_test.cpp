// Each window's controls as the control layer holds them, on any toolkit half: the kind
// of control, its container, what it says, where it sits, the order Tab visits them in
// and where the focus starts.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "controls/align_layout.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/directory_list_box.h"
#include "controls/drive_combo_box.h"
#include "controls/edit.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls_testing/user.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "system/cp1251.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

struct ControlRow {
    const char* name;
    const TControl* control;
    const char* kind;
    const TControl* parent;  // nullptr: the window's client area
    const char* text;        // UTF-8; nullptr where the control shows no caption of its own
    TRect bounds;            // a label's size is left out: it follows its text
};

// The kind of control and its caption (Windows-1251 bytes) when it has one.
std::pair<std::string, std::string> KindAndCaption(const TControl& control) {
    if (const auto* c = dynamic_cast<const TButton*>(&control)) return {"button", c->Caption()};
    if (const auto* c = dynamic_cast<const TCheckBox*>(&control)) return {"check box", c->Caption()};
    if (const auto* c = dynamic_cast<const TRadioButton*>(&control)) return {"radio button", c->Caption()};
    if (const auto* c = dynamic_cast<const TGroupBox*>(&control)) return {"group box", c->Caption()};
    if (const auto* c = dynamic_cast<const TLabel*>(&control)) return {"label", c->Caption()};
    if (dynamic_cast<const TEdit*>(&control) != nullptr) return {"edit", ""};
    if (dynamic_cast<const TMemo*>(&control) != nullptr) return {"memo", ""};
    if (dynamic_cast<const TPanel*>(&control) != nullptr) return {"panel", ""};
    if (dynamic_cast<const TDirectoryListBox*>(&control) != nullptr) return {"folder list", ""};
    if (dynamic_cast<const TDriveComboBox*>(&control) != nullptr) return {"drive selector", ""};
    return {"?", ""};
}

const char* NameOf(const TControl* control, const std::vector<ControlRow>& rows) {
    for (const ControlRow& row : rows)
        if (row.control == control) return row.name;
    return control != nullptr && control->Parent() == nullptr ? "window" : "?";
}

std::string Describe(const char* name, const std::string& kind, const char* parent, const std::string& text,
                     const TRect& bounds) {
    std::ostringstream out;
    out << name << ": " << kind << " in " << parent << ", \"" << text << "\", at " << bounds.left << ',' << bounds.top
        << " size " << bounds.width << 'x' << bounds.height;
    return out.str();
}

std::string Expected(const ControlRow& row, const std::vector<ControlRow>& rows) {
    const char* parent = row.parent == nullptr ? "window" : NameOf(row.parent, rows);
    return Describe(row.name, row.kind, parent, row.text == nullptr ? "" : row.text, row.bounds);
}

std::string Actual(const ControlRow& row, const std::vector<ControlRow>& rows) {
    const TControl& c = *row.control;
    const auto [kind, caption] = KindAndCaption(c);
    TRect bounds{c.Left(), c.Top(), c.Width(), c.Height()};
    if (kind == "label") bounds.width = bounds.height = 0;
    return Describe(row.name, kind, NameOf(c.Parent(), rows), row.text == nullptr ? "" : Cp1251ToUtf8(caption), bounds);
}

int CountControls(const TWinControl& container) {
    int count = 0;
    for (const TControl* control : container.Controls()) {
        ++count;
        if (const auto* inner = dynamic_cast<const TWinControl*>(control)) count += CountControls(*inner);
    }
    return count;
}

std::vector<std::string> StopNames(const TForm& form, const std::vector<ControlRow>& rows) {
    std::vector<std::string> names;
    for (const TWinControl* stop : seam::TabStops(form)) names.push_back(NameOf(stop, rows));
    return names;
}

void CheckWindow(const TForm& form, const char* caption, int left, int top, int client_width, int client_height,
                 const std::vector<ControlRow>& rows, const std::vector<std::string>& tab_stops) {
    EXPECT_EQ(Cp1251ToUtf8(form.Caption()), caption);
    EXPECT_EQ(form.Left(), left);
    EXPECT_EQ(form.Top(), top);
    EXPECT_EQ(form.ClientWidth(), client_width);
    EXPECT_EQ(form.ClientHeight(), client_height);
    EXPECT_EQ(static_cast<std::size_t>(CountControls(form)), rows.size());
    for (const ControlRow& row : rows) EXPECT_EQ(Actual(row, rows), Expected(row, rows));
    EXPECT_EQ(StopNames(form, rows), tab_stops);
    // The focus starts on the first stop once the window is active.
    if (!tab_stops.empty()) {
        EXPECT_TRUE(HandleEventsUntil([&] { return seam::FocusedControl(form) != nullptr; }));
        EXPECT_STREQ(NameOf(seam::FocusedControl(form), rows), tab_stops.front().c_str());
    }
}

class ControlTables : public ::testing::Test {
protected:
    TempTree home_;
    WindowSession program_{home_.Root(), home_.Root()};
};

TEST_F(ControlTables, MainWindow) {
    const TForm1& f = *Form1;
    CheckWindow(f, "VELKORAN", 236, 130, 713, 740,
                {
                    {"Memo1", f.Memo1, "memo", nullptr, nullptr, {0, 0, 713, 513}},
                    {"GroupBox1", f.GroupBox1, "group box", nullptr, "OPEN", {0, 513, 713, 56}},
                    {"Button2", f.Button2, "button", f.GroupBox1, "DIR", {80, 16, 75, 25}},
                    {"Button3", f.Button3, "button", f.GroupBox1, "FILE", {192, 16, 75, 25}},
                    {"Label2", f.Label2, "label", nullptr, "", {24, 576, 0, 0}},
                    {"Button1", f.Button1, "button", nullptr, "SCAN", {312, 576, 75, 25}},
                    {"Label1", f.Label1, "label", nullptr, "", {8, 608, 0, 0}},
                    {"GroupBox2", f.GroupBox2, "group box", nullptr, "LOG", {0, 627, 713, 113}},
                    {"CheckBox1", f.CheckBox1, "check box", f.GroupBox2, "ENABLE", {32, 48, 97, 17}},
                    {"GroupBox3", f.GroupBox3, "group box", f.GroupBox2, "Сохранить", {260, 15, 451, 96}},
                    {"Edit1", f.Edit1, "edit", f.GroupBox3, nullptr, {8, 40, 377, 21}},
                    {"Button4", f.Button4, "button", f.GroupBox3, ". .", {392, 40, 43, 25}},
                    {"GroupBox4", f.GroupBox4, "group box", f.GroupBox2, "Запись", {123, 15, 137, 96}},
                    {"RadioButton1", f.RadioButton1, "radio button", f.GroupBox4, "добавить в лог", {8, 24, 113, 17}},
                    {"RadioButton2", f.RadioButton2, "radio button", f.GroupBox4, "новый лог", {8, 56, 113, 17}},
                },
                {"Button1", "Memo1", "Button2", "Button3", "CheckBox1", "Edit1", "Button4", "RadioButton1"});
    // The menu bar's one entry, without a submenu.
    EXPECT_EQ(Cp1251ToUtf8(f.N1->Caption()), "О программе");
    EXPECT_EQ(f.N1->Owner(), f.MainMenu1);
}

TEST_F(ControlTables, StartPathWindow) {
    const TForm2& f = *Form2;
    Form2->Show();
    CheckWindow(f, "стартовый путь", 433, 256, 193, 249,
                {
                    {"DirectoryListBox1", f.DirectoryListBox1, "folder list", nullptr, nullptr, {0, 0, 193, 185}},
                    {"Button1", f.Button1, "button", nullptr, "OK", {56, 224, 75, 25}},
                    {"DriveComboBox1", f.DriveComboBox1, "drive selector", nullptr, nullptr, {24, 192, 145, 19}},
                },
                {"DirectoryListBox1", "Button1", "DriveComboBox1"});
}

// The credits, author and contact lines are the program's own; only their places are
// checked.
TEST_F(ControlTables, AboutWindow) {
    const TForm3& f = *Form3;
    Form3->Show();
    CheckWindow(f, "О программе", 429, 215, 481, 273,
                {
                    {"Panel1", f.Panel1, "panel", nullptr, nullptr, {0, 0, 481, 273}},
                    {"Label8", f.Label8, "label", f.Panel1, "VELKORAN", {32, 16, 0, 0}},
                    {"Label9", f.Label9, "label", f.Panel1, "версия 1.1", {32, 40, 0, 0}},
                    {"Label1", f.Label1, "label", f.Panel1, nullptr, {16, 88, 0, 0}},
                    {"Label2",
                     f.Label2,
                     "label",
                     f.Panel1,
                     "Позволяет извлекать информацию о версии прошивки, но сразу во всех файлах в ",
                     {16, 112, 0, 0}},
                    {"Label3", f.Label3, "label", f.Panel1, "указанной директории.", {16, 136, 0, 0}},
                    {"Label4", f.Label4, "label", f.Panel1, nullptr, {16, 208, 0, 0}},
                    {"Label5", f.Label5, "label", f.Panel1, nullptr, {72, 208, 0, 0}},
                    {"Label6", f.Label6, "label", f.Panel1, nullptr, {24, 240, 0, 0}},
                    {"Label7", f.Label7, "label", f.Panel1, nullptr, {56, 240, 0, 0}},
                },
                {});
}

}  // namespace

}  // namespace velkoran::fixtures
