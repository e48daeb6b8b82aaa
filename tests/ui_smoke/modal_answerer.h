// Answers the modal windows a test's clicks open, from a repeating timer, so that no test
// waits on a box nobody closes; records what each one showed.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace velkoran::testing {

struct SeenModal {
    std::string kind;   // the widget's class name
    std::string title;  // UTF-8
    std::string text;   // a message box's text, UTF-8
    bool critical = false;
};

class ModalAnswerer : public QObject {
public:
    // `answer` acts on each modal window once; by default it is closed.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer = {});

    const std::vector<SeenModal>& Seen() const { return seen_; }

protected:
    // A window answered once is answered again after it has been hidden and shown anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();

    std::function<void(QWidget*)> answer_;
    std::vector<SeenModal> seen_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

}  // namespace velkoran::testing
