/*
 * Looks every 5 ms for a visible modal window, records it and answers it, which needs an event
 * loop to be running. last_ holds the window already answered until its Hide event clears it.
 */
#include "modal_answerer.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace velkoran::testing {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || !modal->isVisible()) return;
    // Set before the answer runs, because an answer that processes events may let the timer poll
    // the same window again.
    last_ = modal;
    modal->installEventFilter(this);
    SeenModal seen{modal->metaObject()->className(), modal->windowTitle().toStdString(), {}, false};
    if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text().toStdString();
        seen.critical = box->icon() == QMessageBox::Critical;
    }
    seen_.push_back(seen);
    if (answer_)
        answer_(modal);
    else
        modal->close();
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == last_) {
        watched->removeEventFilter(this);
        last_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velkoran::testing
