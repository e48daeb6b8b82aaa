/*
 * Answers modal windows while the code that opened them is still blocked in their event loop. A
 * timer looks for the active modal window, hands it the next queued answer and remembers it, so
 * that later ticks leave it alone until it hides. Answers must therefore be queued in the order
 * the windows will appear, before the call that opens them.
 */
#include "real_modal_windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace velkoran::fixtures {

RealModalWindows::RealModalWindows() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

void RealModalWindows::Then(Answer answer) { queued_.push_back(std::move(answer)); }

// The window is also the context of the delayed call, so Qt drops the answer if the window is
// destroyed first.
void RealModalWindows::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || !window->isVisible() || Answered(window)) return;
    answered_.emplace_back(window);
    window->installEventFilter(this);
    ++met_;
    // With nothing queued, a message box gets its OK button clicked and any other window is
    // closed, so an unexpected window does not block the test.
    Answer answer = [](QWidget* w) { qobject_cast<QMessageBox*>(w) != nullptr ? ClickOk(w) : CloseWindow(w); };
    if (!queued_.empty()) {
        answer = std::move(queued_.front());
        queued_.pop_front();
    }
    // Run from a fresh timer event rather than from this one: Qt does not re-enter a timer
    // whose handler is still running, so a window that the answer opens in turn would
    // never be seen.
    QTimer::singleShot(0, window, [window, answer] { answer(window); });
}

bool RealModalWindows::Answered(const QWidget* window) const {
    return std::any_of(answered_.begin(), answered_.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

bool RealModalWindows::eventFilter(QObject* watched, QEvent* event) {
    // Forgetting a hidden window lets the same object be answered again when it is shown anew.
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        std::erase_if(answered_, [watched](const QPointer<QWidget>& w) { return w == watched || w.isNull(); });
    }
    return QObject::eventFilter(watched, event);
}

void ClickOk(QWidget* message_box) {
    QTest::mouseClick(static_cast<QMessageBox*>(message_box)->button(QMessageBox::Ok), Qt::LeftButton);
}

void CloseWindow(QWidget* window) { window->close(); }

void CancelFileDialog(QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// The name is captured by value because the answer runs after this call has returned.
RealModalWindows::Answer TypeIntoFileDialog(const std::string& name) {
    return [name](QWidget* dialog) {
        auto* name_box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name_box->selectAll();
        QTest::keyClicks(name_box, QString::fromStdString(name));
        QTest::keyClick(name_box, Qt::Key_Return);
    };
}

}  // namespace velkoran::fixtures
