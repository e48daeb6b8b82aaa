// Each window's controls as the user meets them: the kind of widget, where it sits, what
// it says, and the order Tab visits them in.
#include <QAbstractButton>
#include <QMenuBar>
#include <QStringList>
#include <memory>
#include <vector>

#include "qt/widget_of.h"
#include "program_session.h"
#include "support/temp_tree.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

struct ControlRow {
    const char* name;
    const TControl* control;
    const char* widget_class;
    const TControl* parent;  // nullptr: the window's client area
    const char* text;        // UTF-8; nullptr where the control shows no text of its own
    QRect bounds;            // a label's size is left empty: it follows its text
    int tab_order;           // -1: never takes the focus
};

bool IsContainer(const ControlRow& row) {
    return qstrcmp(row.widget_class, "QGroupBox") == 0 || qstrcmp(row.widget_class, "QFrame") == 0;
}

const char* NameOf(const QWidget* widget, const TForm& form, const std::vector<ControlRow>& rows) {
    if (widget == ClientOf(form)) return "window";
    for (const ControlRow& row : rows)
        if (WidgetOf(*row.control) == widget) return row.name;
    return "?";
}

QString Describe(const char* name, const char* widget_class, const char* parent, const std::string& text,
                 const QRect& bounds) {
    return QStringLiteral("%1: %2 in %3, \"%4\", at %5,%6 size %7x%8")
        .arg(name, widget_class, parent, QString::fromStdString(text))
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

QString Expected(const ControlRow& row, const std::vector<ControlRow>& rows, const TForm& form) {
    const char* parent = row.parent == nullptr ? "window" : NameOf(WidgetOf(*row.parent), form, rows);
    return Describe(row.name, row.widget_class, parent, row.text == nullptr ? "" : row.text, row.bounds);
}

QString Actual(const ControlRow& row, const std::vector<ControlRow>& rows, const TForm& form) {
    const QWidget* widget = WidgetOf(*row.control);
    QRect bounds = widget->geometry();
    if (row.bounds.isEmpty() && widget->size() == widget->sizeHint()) bounds.setSize(row.bounds.size());
    return Describe(row.name, widget->metaObject()->className(), NameOf(widget->parentWidget(), form, rows),
                    row.text == nullptr ? "" : Shown(*row.control), bounds);
}

int CountControls(const TWinControl& container) {
    int count = 0;
    for (const TControl* control : container.Controls()) {
        ++count;
        if (const auto* inner = dynamic_cast<const TWinControl*>(control)) count += CountControls(*inner);
    }
    return count;
}

// Tab visits the controls of each container by tab order, going into a container where it
// stands; an exclusive radio button that is not selected is passed over, as arrow keys
// move within its group.
void AddTabStops(const std::vector<ControlRow>& rows, const TControl* parent, QStringList& stops) {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : rows)
        if (row.parent == parent && row.tab_order >= 0) children.push_back(&row);
    std::stable_sort(children.begin(), children.end(),
                     [](const ControlRow* a, const ControlRow* b) { return a->tab_order < b->tab_order; });
    for (const ControlRow* child : children) {
        const auto* radio = qobject_cast<const QAbstractButton*>(WidgetOf(*child->control));
        const bool passed_over = qstrcmp(child->widget_class, "QRadioButton") == 0 && !radio->isChecked();
        if (!IsContainer(*child) && !passed_over) stops << child->name;
        AddTabStops(rows, child->control, stops);
    }
}

QStringList TabRound(const TForm& form, const std::vector<ControlRow>& rows, const QStringList& expected) {
    QStringList visited;
    if (expected.isEmpty()) return visited;
    QWidget* window = WidgetOf(form);
    for (const ControlRow& row : rows)
        if (expected.front() == row.name) WidgetOf(*row.control)->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i <= expected.size(); ++i) {
        visited << NameOf(window->focusWidget(), form, rows);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

void CheckWindow(const TForm& form, const char* caption, QPoint position, QSize client,
                 const std::vector<ControlRow>& rows) {
    QCOMPARE(WidgetOf(form)->windowTitle(), QString::fromUtf8(caption));
    QCOMPARE(WidgetOf(form)->pos(), position);
    QCOMPARE(ClientOf(form)->size(), client);
    QCOMPARE(static_cast<std::size_t>(CountControls(form)), rows.size());
    for (const ControlRow& row : rows) QCOMPARE(Actual(row, rows, form), Expected(row, rows, form));

    QStringList stops;
    AddTabStops(rows, nullptr, stops);
    // Once round and back to the first.
    if (!stops.isEmpty()) QCOMPARE(TabRound(form, rows, stops), stops + QStringList{stops.front()});
}

}  // namespace

class ControlTables : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<TempTree>();
        // One empty folder serves as both start and home folder, since these tests need no files.
        program_ = std::make_unique<ProgramSession>(home_->Root(), home_->Root());
    }
    void cleanup() {
        // The program goes before the folder it was started in is deleted.
        program_.reset();
        home_.reset();
    }

    void mainWindow() {
        const TForm1& f = *Form1;
        CheckWindow(f, "VELKORAN", {236, 130}, {713, 740},
                    {
                        {"Memo1", f.Memo1, "QAbstractScrollArea", nullptr, "", {0, 0, 713, 513}, 1},
                        {"GroupBox1", f.GroupBox1, "QGroupBox", nullptr, "OPEN", {0, 513, 713, 56}, 2},
                        {"Button2", f.Button2, "QPushButton", f.GroupBox1, "DIR", {80, 16, 75, 25}, 0},
                        {"Button3", f.Button3, "QPushButton", f.GroupBox1, "FILE", {192, 16, 75, 25}, 1},
                        {"Label2", f.Label2, "QLabel", nullptr, "", {24, 576, 0, 0}, -1},
                        {"Button1", f.Button1, "QPushButton", nullptr, "SCAN", {312, 576, 75, 25}, 0},
                        {"Label1", f.Label1, "QLabel", nullptr, "", {8, 608, 0, 0}, -1},
                        {"GroupBox2", f.GroupBox2, "QGroupBox", nullptr, "LOG", {0, 627, 713, 113}, 3},
                        {"CheckBox1", f.CheckBox1, "QCheckBox", f.GroupBox2, "ENABLE", {32, 48, 97, 17}, 0},
                        {"GroupBox3", f.GroupBox3, "QGroupBox", f.GroupBox2, "Сохранить", {260, 15, 451, 96}, 1},
                        {"Edit1", f.Edit1, "QLineEdit", f.GroupBox3, nullptr, {8, 40, 377, 21}, 0},
                        {"Button4", f.Button4, "QPushButton", f.GroupBox3, ". .", {392, 40, 43, 25}, 1},
                        {"GroupBox4", f.GroupBox4, "QGroupBox", f.GroupBox2, "Запись", {123, 15, 137, 96}, 2},
                        {"RadioButton1", f.RadioButton1, "QRadioButton", f.GroupBox4, "добавить в лог",
                         {8, 24, 113, 17}, 0},
                        {"RadioButton2", f.RadioButton2, "QRadioButton", f.GroupBox4, "новый лог", {8, 56, 113, 17}, 1},
                    });
        if (QTest::currentTestFailed()) return;

        // The menu bar holds one entry, without a submenu, above the client area.
        const QMenuBar* menu_bar = MenuBarOf(*f.MainMenu1);
        QCOMPARE(menu_bar->actions().size(), 1);
        QCOMPARE(menu_bar->actions().front(), ActionOf(*f.N1));
        QCOMPARE(ActionOf(*f.N1)->text(), QStringLiteral("О программе"));
        QVERIFY(ActionOf(*f.N1)->menu() == nullptr);
        QCOMPARE(ClientOf(f)->y(), menu_bar->height());
    }

    void startPathWindow() {
        const TForm2& f = *Form2;
        Form2->Show();
        CheckWindow(f, "стартовый путь", {433, 256}, {193, 249},
                    {
                        {"DirectoryListBox1", f.DirectoryListBox1, "QListWidget", nullptr, nullptr, {0, 0, 193, 185}, 0},
                        {"Button1", f.Button1, "QPushButton", nullptr, "OK", {56, 224, 75, 25}, 1},
                        {"DriveComboBox1", f.DriveComboBox1, "QComboBox", nullptr, nullptr, {24, 192, 145, 19}, 2},
                    });
    }

    // The credits, author and contact lines are the program's own; only their places are
    // checked.
    void aboutWindow() {
        const TForm3& f = *Form3;
        Form3->Show();
        CheckWindow(f, "О программе", {429, 215}, {481, 273},
                    {
                        {"Panel1", f.Panel1, "QFrame", nullptr, nullptr, {0, 0, 481, 273}, 0},
                        {"Label8", f.Label8, "QLabel", f.Panel1, "VELKORAN", {32, 16, 0, 0}, -1},
                        {"Label9", f.Label9, "QLabel", f.Panel1, "версия 1.1", {32, 40, 0, 0}, -1},
                        {"Label1", f.Label1, "QLabel", f.Panel1, nullptr, {16, 88, 0, 0}, -1},
                        {"Label2", f.Label2, "QLabel", f.Panel1,
                         "Позволяет извлекать информацию о версии прошивки, но сразу во всех файлах в ",
                         {16, 112, 0, 0}, -1},
                        {"Label3", f.Label3, "QLabel", f.Panel1, "указанной директории.", {16, 136, 0, 0}, -1},
                        {"Label4", f.Label4, "QLabel", f.Panel1, nullptr, {16, 208, 0, 0}, -1},
                        {"Label5", f.Label5, "QLabel", f.Panel1, nullptr, {72, 208, 0, 0}, -1},
                        {"Label6", f.Label6, "QLabel", f.Panel1, nullptr, {24, 240, 0, 0}, -1},
                        {"Label7", f.Label7, "QLabel", f.Panel1, nullptr, {56, 240, 0, 0}, -1},
                    });
    }

private:
    // Declared before the session, so the folder is also destroyed after it if cleanup has not
    // run.
    std::unique_ptr<TempTree> home_;
    std::unique_ptr<ProgramSession> program_;
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::ControlTables)
#include "control_tables_test.moc"
