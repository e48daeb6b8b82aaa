/*
 * Finds the Qt widget behind a control and clicks it or reads its text, so tests see what a user
 * sees rather than the control's own fields. The main window's helpers go through the global
 * Form1, which must exist when they are called.
 */
#include "qt_user.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <sstream>

#include "qt/memo_view.h"
#include "qt/widget_of.h"
#include "ui/search.h"

namespace velkoran::fixtures {

void Click(const TControl& control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

// Check boxes and radio buttons are covered by the first branch, since Qt derives them from
// QAbstractButton. A widget of no listed kind gives an empty text.
std::string WidgetText(const TControl& control) {
    const QWidget* widget = WidgetOf(control);
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        text = box->title();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* memo = dynamic_cast<const MemoView*>(widget))
        text = memo->PlainText();
    return text.toStdString();
}

bool MainWindowActive() { return QTest::qWaitForWindowActive(WidgetOf(*Form1)); }

// Texts stand in brackets, and "+" or "-" after a control's text tells whether it is enabled.
std::string MainWindowState() {
    std::ostringstream state;
    state << "DirMode=" << DirMode << " LogPath=" << LogPath << " LogOpen=" << LogFile.IsOpen();
    for (const TControl* shown : std::initializer_list<const TControl*>{Form1->Memo1, Form1->Label1, Form1->Label2})
        state << " [" << WidgetText(*shown) << ']';
    for (const TControl* control : std::initializer_list<const TControl*>{
             Form1->Button1, Form1->CheckBox1, Form1->RadioButton1, Form1->RadioButton2, Form1->Edit1, Form1->Button4})
        state << ' ' << WidgetText(*control) << (control->Enabled() ? "+" : "-");
    state << " checked=" << Form1->CheckBox1->Checked() << Form1->RadioButton1->Checked()
          << Form1->RadioButton2->Checked();
    return state.str();
}

}  // namespace velkoran::fixtures
