// Answers the modal windows that a test's clicks open, from a repeating timer, so that no
// test waits on a window that nobody closes; records what each one showed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velkoran::fixtures {

struct ShownModal {
    QWidget* window = nullptr;  // for comparing only: the window may be gone by now
    std::string kind;           // the Qt class name
    std::string caption;        // UTF-8
    // For a message box:
    std::string text;                  // UTF-8
    int icon = 0;                      // QMessageBox::Icon
    std::vector<std::string> buttons;  // their texts, without mnemonics
    std::string default_button;
    std::string escape_button;
};

class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    ModalAnswers();

    // The next modal window that has no answer yet gets this one. Without one, a message
    // box gets a click on its OK button and any other window is closed as by its title
    // bar's close button.
    void Then(Answer answer);

    const std::vector<ShownModal>& Shown() const { return shown_; }

protected:
    // A window answered once is answered again when it is hidden and shown anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    bool Answered(const QWidget* window) const;

    std::deque<Answer> queued_;
    std::vector<ShownModal> shown_;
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
ModalAnswers::Answer TypeIntoFileDialog(const std::string& name);

}  // namespace velkoran::fixtures
