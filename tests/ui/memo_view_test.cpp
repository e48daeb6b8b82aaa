// The memo's widget as the user meets it: keys, mouse, clipboard and input method edit
// the text; it scrolls sideways to long lines, follows the end of the text while it
// shows it, and draws the lines and the selection. Driven with real Qt events on the
// memo's own Qt half, outside any window.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTestEventList>
#include <QTimer>
#include <memory>

#include "controls/memo.h"
#include "qt/memo.h"
#include "peers/toolkit.h"
#include "qt_user.h"
#include "viewed_memo.h"

namespace velkoran::fixtures {

namespace {

// The clicks in keys are always recorded before the characters of typed, so a key that has to
// follow typing must be appended to the returned list, as the undo rows do. Nothing is sent until
// simulate() plays the list on a widget, and typed is read as UTF-8.
QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys, const char* typed = "") {
    QTestEventList events;
    for (const auto& [key, modifiers] : keys) events.addKeyClick(key, modifiers);
    events.addKeyClicks(QString::fromUtf8(typed));
    return events;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

}  // namespace

// Tests put input in through the widget and mostly check the result in the document behind it, so
// a failure in Lines() or Selected() concerns the edit itself rather than its drawing. Only the
// last tests look at scroll bars and pixels.
class MemoViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so every case meets an empty memo. The clipboard is
    // shared by the whole process and must be emptied here: the context menu test expects Paste to
    // be disabled. The fixed size matters to the scrolling tests, and the wait ensures that the
    // window is active before keys arrive.
    void init() {
        QApplication::clipboard()->clear();
        memo_ = std::make_unique<ViewedMemo>();
        View()->resize(300, 200);
        View()->show();
        View()->activateWindow();
        View()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(View()));
    }
    void cleanup() { memo_.reset(); }

    // Lines added by the program leave the caret before the first character: typing "xyz" into
    // "ab" gives "xyzab". Each row's keys count from that position.
    void keysEditTheText_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QStringList>("edited");
        QTest::newRow("typed at a line's end, Enter")
            << QStringList{"ab"} << Keys({{Qt::Key_End, kNone}}, "xy\rz") << QStringList{"abxy", "z"};
        // Two steps right put the caret between "b" and "c"; Backspace then takes "b" and Delete
        // takes "c", which leaves "ad".
        QTest::newRow("Backspace, Delete") << QStringList{"abcd"}
                                           << Keys({{Qt::Key_Right, kNone},
                                                    {Qt::Key_Right, kNone},
                                                    {Qt::Key_Backspace, kNone},
                                                    {Qt::Key_Delete, kNone}})
                                           << QStringList{"ad"};
        QTest::newRow("Backspace joins a line to the one before")
            << QStringList{"ab", "cd"} << Keys({{Qt::Key_Down, kNone}, {Qt::Key_Backspace, kNone}})
            << QStringList{"abcd"};
        QTest::newRow("Shift+Right selects, typing replaces")
            << QStringList{"hello world"}
            << Keys({{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}}, "J")
            << QStringList{"Jlo world"};
        // The selection "he" ends at column 2, and a plain Right must stop there. If it also moved
        // a step, the result would be "hel!lo".
        QTest::newRow("Right closes a selection at its end")
            << QStringList{"hello"}
            << Keys({{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_Right, kNone}}, "!")
            << QStringList{"he!llo"};
        // Left must go to the selection's start at column 0, not one step back from the caret at
        // column 5, which would give "hell!o".
        QTest::newRow("Left closes a selection at its start")
            << QStringList{"hello"} << Keys({{Qt::Key_End, kShift}, {Qt::Key_Left, kNone}}, "!")
            << QStringList{"!hello"};
        // The word step includes the space after the word: Delete leaves "world", not " world".
        QTest::newRow("Ctrl+Shift+Right selects a word")
            << QStringList{"hello world"} << Keys({{Qt::Key_Right, kCtrl | kShift}, {Qt::Key_Delete, kNone}})
            << QStringList{"world"};
        QTest::newRow("Ctrl+Backspace erases a word")
            << QStringList{"hello world"} << Keys({{Qt::Key_End, kNone}, {Qt::Key_Backspace, kCtrl}})
            << QStringList{"hello "};
        // The caret goes from column 6 to column 1 on "x", yet the second Down must return it to
        // column 6. If the column were taken from the short line, the last line would become
        // "a!bcdef".
        QTest::newRow("Down keeps the column over a short line")
            << QStringList{"abcdef", "x", "abcdef"}
            << Keys({{Qt::Key_End, kNone}, {Qt::Key_Down, kNone}, {Qt::Key_Down, kNone}}, "!")
            << QStringList{"abcdef", "x", "abcdef!"};
        // Built in a lambda because typing has to come both before and after Ctrl+Home, which a
        // single Keys() call cannot express.
        QTest::newRow("Ctrl+End, Ctrl+Home") << QStringList{"a", "b"} << [] {
            QTestEventList keys = Keys({{Qt::Key_End, kCtrl}}, "1");
            keys.addKeyClick(Qt::Key_Home, kCtrl);
            keys.addKeyClicks("2");
            return keys;
        }() << QStringList{"2a", "b1"};
        QTest::newRow("Ctrl+A, typed") << QStringList{"a", "b"} << Keys({{Qt::Key_A, kCtrl}}, "x") << QStringList{"x"};
        // One Ctrl+Z must remove all three characters; undoing them singly would leave "xyab".
        QTest::newRow("Ctrl+Z takes back a run of typing") << QStringList{"ab"} << [] {
            QTestEventList keys = Keys({}, "xyz");
            keys.addKeyClick(Qt::Key_Z, kCtrl);
            return keys;
        }() << QStringList{"ab"};
        QTest::newRow("Ctrl+Y makes it again") << QStringList{"ab"} << [] {
            QTestEventList keys = Keys({}, "xyz");
            keys.addKeyClick(Qt::Key_Z, kCtrl);
            keys.addKeyClick(Qt::Key_Y, kCtrl);
            return keys;
        }() << QStringList{"xyzab"};
    }
    void keysEditTheText() {
        QFETCH(QStringList, added);
        QFETCH(QTestEventList, keys);
        QFETCH(QStringList, edited);
        Add(added);
        keys.simulate(View());
        QCOMPARE(Lines(), edited);
    }

    // Follows one selection through copy, cut, paste and undo, each step relying on the text and
    // caret left by the one before.
    void clipboardCopiesCutsAndPastes() {
        Add({"first", "second", "third"});
        QTest::keyClick(View(), Qt::Key_Down, kShift);
        QTest::keyClick(View(), Qt::Key_End, kShift);
        QTest::keyClick(View(), Qt::Key_C, kCtrl);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first\nsecond"));
        // Copying has left the selection in place, so the cut takes the same text. It removes the
        // break inside the selection but not the one after "second", hence the empty line before
        // "third".
        QTest::keyClick(View(), Qt::Key_X, kCtrl);
        QCOMPARE(Lines(), (QStringList{"", "third"}));
        // Both "\r\n" and a lone "\r" must count as one line break each: the three pieces fill the
        // empty first line and add two more.
        QApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc"));
        QTest::keyClick(View(), Qt::Key_V, kCtrl);
        QCOMPARE(Lines(), (QStringList{"a", "b", "c", "third"}));
        // The first undo takes back the paste, the second the cut.
        QTest::keyClick(View(), Qt::Key_Z, kCtrl);
        QTest::keyClick(View(), Qt::Key_Z, kCtrl);
        QCOMPARE(Lines(), (QStringList{"first", "second", "third"}));
    }

    void mousePlacesTheCaretAndSelects() {
        Add({"alpha beta", "gamma"});
        QWidget* area = View()->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, At(0, "alpha b"));
        QTest::keyClicks(View(), "!");
        QCOMPARE(Lines(), (QStringList{"alpha b!eta", "gamma"}));

        // The point lies inside the word, after "ga", so the selection has to grow in both
        // directions.
        QTest::mouseDClick(area, Qt::LeftButton, {}, At(1, "ga"));
        QCOMPARE(Selected(), QStringLiteral("gamma"));
        QTest::mouseDClick(area, Qt::LeftButton, {}, At(0, "al"));
        QCOMPARE(Selected(), QStringLiteral("alpha"));
        // A third click at the point of the double click just before selects the whole line with
        // its line break. Moving this click or putting another one in between would make it an
        // ordinary click.
        QTest::mouseClick(area, Qt::LeftButton, {}, At(0, "al"));
        QCOMPARE(Selected(), QStringLiteral("alpha b!eta\n"));

        // The press fixes one end at column 6 of the first line, and the move carries the other
        // end to column 3 of the second.
        QTest::mousePress(area, Qt::LeftButton, {}, At(0, "alpha "));
        QTest::mouseMove(area, At(1, "gam"));
        QTest::mouseRelease(area, Qt::LeftButton, {}, At(1, "gam"));
        QCOMPARE(Selected(), QStringLiteral("b!eta\ngam"));

        // Shift keeps the end fixed by the drag's press and moves only the other one, so the
        // selection shrinks from "gam" to "g" on the second line.
        QTest::mouseClick(area, Qt::LeftButton, kShift, At(1, "g"));
        QCOMPARE(Selected(), QStringLiteral("b!eta\ng"));
    }

    // Undo is expected to be disabled although a line was just added: lines added by the program
    // are not edits to take back. Cut, Copy and Delete are enabled because of the selection made
    // first.
    void contextMenuOffersTheEditingCommands() {
        Add({"alpha"});
        QTest::keyClick(View(), Qt::Key_End, kShift);
        QStringList entries;
        // Queued before the event is sent, because the menu has to be read and closed while
        // sendEvent() is still running. If no popup is open by then, entries stays empty and the
        // comparison below fails.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    entries << action->text().section(QLatin1Char('\t'), 0, 0) + (action->isEnabled() ? "+" : "-");
            // A second pass, so that every entry's state is noted before Copy fills the clipboard.
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QStringLiteral("&Copy"))) action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, At(0, "al"), View()->viewport()->mapToGlobal(At(0, "al")));
        QApplication::sendEvent(View()->viewport(), &event);
        QCOMPARE(entries, (QStringList{"&Undo-", "&Redo-", "Cu&t+", "&Copy+", "&Paste-", "Delete+", "Select All+"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha"));
    }

    // QTest types ASCII only: these come as the events a keyboard layout and an input
    // method send.
    void textFromKeyboardLayoutsAndInputMethods() {
        Add({"ab"});
        // The key code says nothing here, so the memo has to take the character from the event's
        // text.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ж"));
        QApplication::sendEvent(View(), &key);
        // The composed "ё" is only a preview; just the committed "Ё" may enter the text, after the
        // "ж" typed before it.
        QInputMethodEvent composed(QStringLiteral("ё"), {});
        composed.setCommitString(QStringLiteral("Ё"));
        QApplication::sendEvent(View(), &composed);
        QCOMPARE(Lines(), (QStringList{"жЁab"}));
    }

    void longLinesScrollSideways() {
        Add({QString(400, QLatin1Char('w')), "short"});
        QScrollBar* across = View()->horizontalScrollBar();
        View()->viewport()->repaint();
        // Even at one pixel a letter, 400 letters exceed the view's 300 pixels, so this holds for
        // any usual font.
        QVERIFY(across->maximum() > 0);
        QTest::keyClick(View(), Qt::Key_End);
        QCOMPARE(across->value(), across->maximum());
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Home);
        QCOMPARE(across->value(), 0);
    }

    // Lines added reach the screen without being asked for; while the end of the text is
    // in view it stays in view, and a view scrolled back stays where it was.
    void followsTheEndOfTheTextWhileItShowsIt() {
        QScrollBar* down = View()->verticalScrollBar();
        // Added straight to the document, not through Add(), whose ShowBatch() call would hide a
        // view that does not update by itself.
        for (int i = 0; i < 500; ++i) Memo().Add("line " + std::to_string(i));
        // The bar counts lines: 500 less those in view stays above 400 while fewer than 100 rows
        // fit into the 200 pixels.
        QTRY_VERIFY(down->maximum() > 400);
        QCOMPARE(down->value(), down->maximum());
        down->setValue(0);
        const int maximum = down->maximum();
        for (int i = 0; i < 10; ++i) Memo().Add("more");
        // Shows the added lines at once, so the exact range below does not depend on when the memo
        // would have done so.
        memo_->peer.ShowBatch();
        QCOMPARE(down->maximum(), maximum + 10);
        QCOMPARE(down->value(), 0);
    }

    void drawsTheLinesInViewAndTheSelection() {
        Add({"WWWWWWWW", "WWWWWWWW"});
        const QColor highlight = View()->palette().color(QPalette::Highlight);
        const QImage plain = View()->viewport()->grab().toImage();
        // Text edges are smoothed, so any dark pixel counts as text, whereas the selection is
        // looked for in its exact colour. Checking that this colour is absent first shows that it
        // comes from selecting.
        QVERIFY(Has(plain, [&](QColor c) { return c.lightness() < 128; }));
        QVERIFY(!Has(plain, [&](QColor c) { return c == highlight; }));
        QTest::keyClick(View(), Qt::Key_A, kCtrl);
        QVERIFY(Has(View()->viewport()->grab().toImage(), [&](QColor c) { return c == highlight; }));
    }

    // At a fractional scale (ui.memo_view_scaled runs this at QT_SCALE_FACTOR=1.5) the
    // caret's edges fall inside device pixels: blinking on and off again, it must leave the
    // screen as a whole repaint without it draws it. Read from the window's backing store,
    // which partial repaints leave as they are.
    void caretBlinksOffWithoutATrace() {
        Add({"aiwmx1.Ж"});
        MemoEditor& editor = View()->Editor();
        // Pending events are handled first so that requested partial repaints have reached the
        // window before its picture is taken.
        const auto shown = [this] {
            QCoreApplication::processEvents();
            return View()->window()->screen()->grabWindow(View()->window()->winId()).toImage();
        };
        // Stops after each of the eight characters, whose differing widths put the caret at
        // different fractions of a pixel.
        for (int column = 1; column <= 8; ++column) {
            QTest::keyClick(View(), Qt::Key_Right);
            // Blinks are fired by hand. After a key the caret is visible, so the first turns it
            // off and the full repaint gives the reference picture; the second must change the
            // picture, and the third must restore it exactly.
            editor.TimerFired(MemoTimer::kBlink);
            View()->viewport()->repaint();
            const QImage dark = shown();
            editor.TimerFired(MemoTimer::kBlink);
            QVERIFY(shown() != dark);
            editor.TimerFired(MemoTimer::kBlink);
            QCOMPARE(shown(), dark);
        }
    }

private:
    MemoView* View() const { return memo_->peer.View(); }
    TStrings& Memo() const { return memo_->document; }

    // Shows the lines before returning, so keys and clicks that follow meet a view that already
    // has them.
    void Add(const QStringList& lines) {
        for (const QString& line : lines) Memo().Add(line.toStdString());
        memo_->peer.ShowBatch();
    }
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < Memo().Count(); ++i) lines << QString::fromStdU16String(memo_->document.LineText(i));
        return lines;
    }
    QString Selected() const { return QString::fromStdU16String(memo_->document.SelectedText()); }

    // In the middle of the row of `line`, just after `before`.
    QPoint At(int line, const QString& before) const {
        const QFontMetrics metrics(View()->font());
        return QPoint(MemoEditor::kMargin + metrics.horizontalAdvance(before),
                      MemoEditor::kMargin + line * metrics.lineSpacing() + metrics.lineSpacing() / 2);
    }
    static bool Has(const QImage& image, const std::function<bool(QColor)>& wanted) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (wanted(image.pixelColor(x, y))) return true;
        return false;
    }

    // Set only between init() and cleanup(); the helpers above use it without a check.
    std::unique_ptr<ViewedMemo> memo_;
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::MemoViewTest)
#include "memo_view_test.moc"
