// The Qt widgets behind each window's controls: the widget class for each control kind,
// placed in its container's widget where the control layer says, showing its text (a label
// sized to it), and Tab moving the real focus along the layer's tab stops. What the layer
// holds is checked by the control tables in tests/window_behaviour.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/radio_button.h"
#include "controls_testing/user.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "system/cp1251.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

// The Qt class each control kind is drawn as.
const char* ExpectedClass(const TControl& control) {
    if (dynamic_cast<const TButton*>(&control) != nullptr) return "QPushButton";
    if (dynamic_cast<const TCheckBox*>(&control) != nullptr) return "QCheckBox";
    if (dynamic_cast<const TRadioButton*>(&control) != nullptr) return "QRadioButton";
    if (dynamic_cast<const TGroupBox*>(&control) != nullptr) return "QGroupBox";
    if (dynamic_cast<const TLabel*>(&control) != nullptr) return "QLabel";
    if (dynamic_cast<const TEdit*>(&control) != nullptr) return "QLineEdit";
    if (dynamic_cast<const TMemo*>(&control) != nullptr) return "QAbstractScrollArea";
    if (dynamic_cast<const TDirectoryListBox*>(&control) != nullptr) return "QListWidget";
    if (dynamic_cast<const TDriveComboBox*>(&control) != nullptr) return "QComboBox";
    return "QFrame";
}

// The caption the control layer holds, where the control has one.
std::string Caption(const TControl& control) {
    if (const auto* c = dynamic_cast<const TButton*>(&control)) return Cp1251ToUtf8(c->Caption());
    if (const auto* c = dynamic_cast<const TCheckBox*>(&control)) return Cp1251ToUtf8(c->Caption());
    if (const auto* c = dynamic_cast<const TRadioButton*>(&control)) return Cp1251ToUtf8(c->Caption());
    if (const auto* c = dynamic_cast<const TGroupBox*>(&control)) return Cp1251ToUtf8(c->Caption());
    if (const auto* c = dynamic_cast<const TLabel*>(&control)) return Cp1251ToUtf8(c->Caption());
    return WidgetText(control);
}

QString Describe(const char* widget_class, const QWidget* parent, const std::string& text, const QRect& bounds) {
    return QStringLiteral("%1 in %2, \"%3\", at %4,%5 size %6x%7")
        .arg(widget_class)
        .arg(reinterpret_cast<quintptr>(parent))
        .arg(QString::fromStdString(text))
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

void CheckWidgets(const TForm& form, const TWinControl& container) {
    const QWidget* container_widget = &container == &form ? ClientOf(form) : WidgetOf(container);
    for (const TControl* control : container.Controls()) {
        const QWidget* widget = WidgetOf(*control);
        QSize size(control->Width(), control->Height());
        if (dynamic_cast<const TLabel*>(control) != nullptr) size = widget->sizeHint();
        const QString expected = Describe(ExpectedClass(*control), container_widget, Caption(*control),
                                          QRect(QPoint(control->Left(), control->Top()), size));
        const QString actual = Describe(widget->metaObject()->className(), widget->parentWidget(), WidgetText(*control),
                                        widget->geometry());
        QCOMPARE(actual, expected);
        if (const auto* inner = dynamic_cast<const TWinControl*>(control)) CheckWidgets(form, *inner);
    }
}

void CheckWindow(const TForm& form) {
    QCOMPARE(WidgetOf(form)->windowTitle().toStdString(), Cp1251ToUtf8(form.Caption()));
    QCOMPARE(WidgetOf(form)->pos(), QPoint(form.Left(), form.Top()));
    QCOMPARE(ClientOf(form)->size(), QSize(form.ClientWidth(), form.ClientHeight()));
    CheckWidgets(form, form);
    if (QTest::currentTestFailed()) return;

    // Tab goes once round the stops and back to the first.
    std::vector<const QWidget*> stops;
    for (const TWinControl* stop : seam::TabStops(form)) stops.push_back(WidgetOf(*stop));
    if (stops.empty()) return;
    stops.push_back(stops.front());
    QWidget* window = WidgetOf(form);
    WidgetOf(*seam::TabStops(form).front())->setFocus(Qt::TabFocusReason);
    std::vector<const QWidget*> visited;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        visited.push_back(window->focusWidget());
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, stops);
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<TempTree>();
        program_ = std::make_unique<WindowSession>(home_->Root(), home_->Root());
        QVERIFY(MainWindowActive());
    }
    void cleanup() {
        program_.reset();
        home_.reset();
    }

    void mainWindowWidgets() {
        CheckWindow(*Form1);
        // The menu bar holds one entry, without a submenu, above the client area.
        const QMenuBar* menu_bar = MenuBarOf(*Form1->MainMenu1);
        QCOMPARE(menu_bar->actions().size(), 1);
        QCOMPARE(menu_bar->actions().front(), ActionOf(*Form1->N1));
        QCOMPARE(ActionOf(*Form1->N1)->text(), QStringLiteral("О программе"));
        QVERIFY(ActionOf(*Form1->N1)->menu() == nullptr);
        QCOMPARE(ClientOf(*Form1)->y(), menu_bar->height());
    }

    void startPathWindowWidgets() {
        Form2->Show();
        CheckWindow(*Form2);
    }

    void aboutWindowWidgets() {
        Form3->Show();
        CheckWindow(*Form3);
    }

private:
    std::unique_ptr<TempTree> home_;
    std::unique_ptr<WindowSession> program_;
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::WidgetsTest)
#include "widgets_test.moc"
