// The pump a long handler runs between steps, such as the folder walk before each entry:
// whatever became pending since the pump before must be handled by the next one, even
// when the two come within a moment, as they do between two entries.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <thread>

#include "peers/event_loop.h"
#include "peers/toolkit.h"
#include "qt_user.h"

namespace velkoran::fixtures {

namespace {

// Counts the events of its own type that reach it.
class Receiver : public QObject {
public:
    static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());
    int received = 0;

    bool event(QEvent* event) override {
        if (event->type() != kType) return QObject::event(event);
        ++received;
        return true;
    }
};

}  // namespace

class EventPumpTest : public QObject {
    Q_OBJECT

private slots:
    void handlesWhatBecamePendingSinceThePumpBefore() {
        struct Case {
            const char* name;
            std::function<void(Receiver&)> arrange;
        };
        const Case cases[] = {
            {"an event posted on this thread",
             [](Receiver& receiver) { QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kType)); }},
            // As the window system's input arrives: another thread posts and wakes the loop.
            {"an event posted from another thread",
             [](Receiver& receiver) {
                 std::thread([&receiver] {
                     QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kType));
                 }).join();
             }},
            // A timer object, not singleShot(0), which Qt turns into a posted call.
            {"a timer without an interval",
             [](Receiver& receiver) {
                 auto* timer = new QTimer(&receiver);
                 timer->setSingleShot(true);
                 QObject::connect(timer, &QTimer::timeout, &receiver, [&receiver] { ++receiver.received; });
                 timer->start(0);
             }},
            {"a timer that has come due",
             [](Receiver& receiver) {
                 QTimer::singleShot(1, Qt::PreciseTimer, &receiver, [&receiver] { ++receiver.received; });
                 QThread::msleep(3);
             }},
        };
        for (const Case& c : cases) {
            Receiver receiver;
            ProcessPendingEvents();
            c.arrange(receiver);
            ProcessPendingEvents();
            QVERIFY2(receiver.received == 1, c.name);
        }
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::EventPumpTest)
#include "event_pump_test.moc"
