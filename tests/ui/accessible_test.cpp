// The windows as a screen reader reads them through Qt's accessibility API: each window a
// frame or, while modal, a dialog; each group box under its own caption; the memo an
// editable multi-line text with its characters, words, lines, caret, selection and their
// places on screen, telling a reader of each batch once and of each edit and caret move.
#include <QAccessible>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "controls/memo.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "real_modal_windows.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/search.h"
#include "viewed_memo.h"

namespace velkoran::fixtures {

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QAccessibleInterface* Accessible(const TControl& control) { return Accessible(WidgetOf(control)); }

// What a reader records of a window or control: its role and name.
struct Announced {
    QAccessible::Role role;
    QString name;
    bool operator==(const Announced&) const = default;
};

Announced AnnouncedAs(QAccessibleInterface* object) { return {object->role(), object->text(QAccessible::Name)}; }

// Every event Qt hands to assistive technology; Qt hands them over only while a reader
// listens on the accessibility bus.
class Listener {
public:
    Listener() { QAccessible::installUpdateHandler(&Listener::Record); }
    ~Listener() { QAccessible::installUpdateHandler(nullptr); }
    static std::vector<std::unique_ptr<QAccessibleEvent>>& Events() {
        static std::vector<std::unique_ptr<QAccessibleEvent>> events;
        return events;
    }
    // The memo's text events, each as "type@offset:text".
    static QStringList TextEvents(QObject* memo) {
        QStringList told;
        for (const auto& event : Events()) {
            if (event->object() != memo) continue;
            if (event->type() == QAccessible::TextInserted) {
                const auto* e = static_cast<QAccessibleTextInsertEvent*>(event.get());
                told << QStringLiteral("insert@%1:%2").arg(e->changePosition()).arg(e->textInserted());
            } else if (event->type() == QAccessible::TextRemoved) {
                const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event.get());
                told << QStringLiteral("remove@%1:%2").arg(e->changePosition()).arg(e->textRemoved());
            } else if (event->type() == QAccessible::TextUpdated) {
                const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event.get());
                told << QStringLiteral("update@%1:%2>%3")
                            .arg(e->changePosition())
                            .arg(e->textRemoved(), e->textInserted());
            } else if (event->type() == QAccessible::TextCaretMoved) {
                told << QStringLiteral("caret@%1")
                            .arg(static_cast<QAccessibleTextCursorEvent*>(event.get())->cursorPosition());
            } else if (event->type() == QAccessible::TextSelectionChanged) {
                const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event.get());
                told << QStringLiteral("selection@%1-%2").arg(e->selectionStart()).arg(e->selectionEnd());
            }
        }
        return told;
    }

private:
    static void Record(QAccessibleEvent* event) {
        // Qt's events are not meant to be copied: keep what the tests read.
        switch (event->type()) {
            case QAccessible::TextInserted: {
                const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                Events().push_back(
                    std::make_unique<QAccessibleTextInsertEvent>(e->object(), e->changePosition(), e->textInserted()));
                break;
            }
            case QAccessible::TextRemoved: {
                const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                Events().push_back(
                    std::make_unique<QAccessibleTextRemoveEvent>(e->object(), e->changePosition(), e->textRemoved()));
                break;
            }
            case QAccessible::TextUpdated: {
                const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
                Events().push_back(std::make_unique<QAccessibleTextUpdateEvent>(e->object(), e->changePosition(),
                                                                                e->textRemoved(), e->textInserted()));
                break;
            }
            case QAccessible::TextCaretMoved:
                Events().push_back(std::make_unique<QAccessibleTextCursorEvent>(
                    event->object(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
                break;
            case QAccessible::TextSelectionChanged: {
                const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
                Events().push_back(std::make_unique<QAccessibleTextSelectionEvent>(e->object(), e->selectionStart(),
                                                                                   e->selectionEnd()));
                break;
            }
            default: break;
        }
    }
};

// The lines added by the program and shown at once.
void Add(ViewedMemo& memo, std::initializer_list<const char*> lines) {
    for (const char* line : lines) memo.document.Add(std::string(line));
    memo.peer.ShowBatch();
}

}  // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreFramesOrDialogsAndGroupBoxesCarryTheirCaptions() {
        TempTree home, start;
        const WindowSession program(start.Root(), home.Root());

        QCOMPARE(AnnouncedAs(Accessible(*Form1)), (Announced{QAccessible::Window, QStringLiteral("VELKORAN")}));
        // The inner boxes were read out under the outer box's caption, "LOG".
        const std::pair<const TControl*, const char*> boxes[] = {{Form1->GroupBox1, "OPEN"},
                                                                 {Form1->GroupBox2, "LOG"},
                                                                 {Form1->GroupBox3, "Сохранить"},
                                                                 {Form1->GroupBox4, "Запись"}};
        for (const auto& [box, caption] : boxes)
            QCOMPARE(AnnouncedAs(Accessible(*box)), (Announced{QAccessible::Grouping, QString::fromUtf8(caption)}));
        // What lies inside a box is still named by it when it has no name of its own.
        QCOMPARE(Accessible(*Form1->Edit1)->text(QAccessible::Name), QStringLiteral("Сохранить"));

        QAccessibleInterface* memo = Accessible(*Form1->Memo1);
        QCOMPARE(AnnouncedAs(memo), (Announced{QAccessible::EditableText, QStringLiteral("Report")}));
        const QAccessible::State state = memo->state();
        QVERIFY(state.editable && state.multiLine && state.focusable && !state.readOnly);
        QVERIFY(memo->textInterface() != nullptr && memo->editableTextInterface() != nullptr);

        RealModalWindows windows;
        std::vector<std::pair<Announced, bool>> modal;
        const auto record = [&](QWidget* window) {
            modal.emplace_back(AnnouncedAs(Accessible(window)), Accessible(window)->state().modal);
            CloseWindow(window);
        };
        windows.Then(record);
        Click(*Form1->Button2);
        windows.Then(record);
        // A real click on the menu bar's one entry.
        QMenuBar* menu_bar = MenuBarOf(*Form1->MainMenu1);
        QTest::mouseClick(menu_bar, Qt::LeftButton, {}, menu_bar->actionGeometry(ActionOf(*Form1->N1)).center());
        QCOMPARE(modal, (std::vector<std::pair<Announced, bool>>{
                            {{QAccessible::Dialog, QStringLiteral("стартовый путь")}, true},
                            {{QAccessible::Dialog, QStringLiteral("О программе")}, true}}));
        QCOMPARE(Accessible(*Form1)->role(), QAccessible::Window);
    }

    // Offsets count a line break as one character, as the memo's text with its lines joined
    // by "\n" reads.
    void memoReadsByCharacterWordAndLine() {
        ViewedMemo memo;
        Add(memo, {"ab cd", "", "x_1, y"});
        QAccessibleTextInterface* text = Accessible(memo.peer.View())->textInterface();
        QCOMPARE(text->characterCount(), 13);
        QCOMPARE(text->text(0, 13), QStringLiteral("ab cd\n\nx_1, y"));
        QCOMPARE(text->text(3, 8), QStringLiteral("cd\n\nx"));

        struct Case {
            QAccessible::TextBoundaryType boundary;
            int offset;
            QString before, at, after;
        };
        const Case cases[] = {
            {QAccessible::CharBoundary, 4, "c", "d", "\n"},
            {QAccessible::WordBoundary, 0, "", "ab", " "},
            {QAccessible::WordBoundary, 8, "\n", "x_1", ", "},
            {QAccessible::LineBoundary, 6, "ab cd\n", "\n", "x_1, y"},
            {QAccessible::LineBoundary, 13, "x_1, y", "", ""},
        };
        for (const Case& c : cases) {
            int from = -1, to = -1;
            QCOMPARE(text->textBeforeOffset(c.offset, c.boundary, &from, &to), c.before);
            QCOMPARE(text->textAtOffset(c.offset, c.boundary, &from, &to), c.at);
            QCOMPARE(text->text(from, to), c.at);
            QCOMPARE(text->textAfterOffset(c.offset, c.boundary, &from, &to), c.after);
        }
    }

    // A magnifier follows the caret by the characters' places on screen; a reader sets the
    // caret and the selection, and edits, through the same offsets.
    void memoPlacesItsCharactersAndTakesTheCaretSelectionAndEdits() {
        ViewedMemo memo;
        QWidget* view = memo.peer.View();
        view->resize(300, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        Add(memo, {"abc", "def"});
        QAccessibleInterface* accessible = Accessible(view);
        QAccessibleTextInterface* text = accessible->textInterface();

        const QRect a = text->characterRect(0), b = text->characterRect(1), d = text->characterRect(4);
        QVERIFY(a.isValid() && a.right() < b.left() + 1 && a.top() == b.top() && d.top() >= a.bottom());
        QVERIFY(accessible->rect().contains(a) && accessible->rect().contains(d));
        for (const int offset : {0, 1, 2, 4, 6})
            QCOMPARE(text->offsetAtPoint(text->characterRect(offset).center()), offset);

        text->setCursorPosition(5);
        QCOMPARE(memo.document.Caret(), (TextPosition{1, 1}));
        QCOMPARE(text->cursorPosition(), 5);
        text->setSelection(0, 1, 6);
        QCOMPARE(text->selectionCount(), 1);
        int from = -1, to = -1;
        text->selection(0, &from, &to);
        QCOMPARE(std::make_pair(from, to), std::make_pair(1, 6));
        QCOMPARE(memo.document.SelectedText(), u"bc\nde");

        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        editable->replaceText(1, 6, QStringLiteral("X"));
        editable->insertText(0, QStringLiteral(">"));
        editable->deleteText(3, 4);
        QCOMPARE(text->text(0, -1), QStringLiteral(">aX"));
        QVERIFY(memo.document.Undo());
        QCOMPARE(text->text(0, -1), QStringLiteral(">aXf"));
    }

    // One event per batch however many lines it brings, so a long scan stays fast; edits,
    // caret and selection moves as they happen. Run on a display with the accessibility
    // bus up (ctest's ui.accessible_events), where a reader can listen.
    void memoTellsAReaderOfBatchesEditsAndMoves() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no reader can listen without a display and the accessibility bus");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        ViewedMemo memo;
        QWidget* view = memo.peer.View();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->activateWindow();
        view->setFocus();
        Add(memo, {"first"});
        // A reader has met the memo, as it does when the memo is shown or focused.
        QVERIFY(Accessible(view) != nullptr);
        const Listener listener;
        Listener::Events().clear();
        for (int i = 0; i < 500; ++i) memo.document.Add(std::string("line"));
        memo.peer.ShowBatch();
        QCOMPARE(Listener::TextEvents(view),
                 QStringList{QStringLiteral("insert@5:") + QStringLiteral("\nline").repeated(500)});

        Listener::Events().clear();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(view, QStringLiteral("X"));
        QTest::keyClick(view, Qt::Key_Backspace);
        memo.document.Clear();
        memo.document.Add(std::string("new"));
        memo.peer.ShowBatch();
        const int end = 5 + 500 * 5;
        QCOMPARE(
            Listener::TextEvents(view),
            (QStringList{
                QStringLiteral("caret@%1").arg(end), QStringLiteral("caret@%1").arg(end - 1),
                QStringLiteral("selection@%1-%2").arg(end - 1).arg(end), QStringLiteral("update@%1:e>X").arg(end - 1),
                QStringLiteral("caret@%1").arg(end), QStringLiteral("selection@%1-%1").arg(end),
                QStringLiteral("remove@%1:X").arg(end - 1), QStringLiteral("caret@%1").arg(end - 1),
                QStringLiteral("remove@0:") + QString(end - 1, QLatin1Char(' ')), QStringLiteral("insert@0:new")}));
        QCOMPARE(Accessible(view)->textInterface()->text(0, -1), QStringLiteral("new"));
    }
};

}  // namespace velkoran::fixtures

#include "accessible_test.moc"

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::AccessibleTest)
