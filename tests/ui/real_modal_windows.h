// Qt's own modal windows met as the user meets them, for the tests of what Qt shows in
// them: its message boxes, its file dialogs, a window run in a modal loop. Everywhere else
// a test answers the program's modal windows through seam::ModalAnswers, which keeps these
// from showing at all; the two are never in place together.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velkoran::fixtures {

// While it lives, each modal window that shows gets the next answer queued, run from a
// repeating timer, so that no test waits on a window that nobody closes.
class RealModalWindows : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    RealModalWindows();

    // The next modal window that has no answer yet gets this one. Without one, a message
    // box gets a click on its OK button and any other window is closed as by its title
    // bar's close button.
    void Then(Answer answer);

    // How many modal windows showed.
    std::size_t Met() const { return met_; }

protected:
    // A window answered once is answered again when it is hidden and shown anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    bool Answered(const QWidget* window) const;

    std::deque<Answer> queued_;
    std::size_t met_ = 0;
    std::vector<QPointer<QWidget>> answered_;
    QTimer timer_;
};

// Ready-made answers.
void ClickOk(QWidget* message_box);
// As the title bar's close button does.
void CloseWindow(QWidget* window);
// Qt's own file dialog: its Cancel button clicked, or `name` typed into its name box and
// Enter pressed.
void CancelFileDialog(QWidget* dialog);
RealModalWindows::Answer TypeIntoFileDialog(const std::string& name);

}  // namespace velkoran::fixtures
