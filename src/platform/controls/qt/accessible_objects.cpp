#include "accessible_objects.h"

#include <QAccessibleWidget>

#include "form.h"
#include "memo_accessible.h"
#include "memo_view.h"

namespace velkoran {

namespace {

// A form's window: a frame, or a dialog while it runs modally. Qt knows it only as a plain
// widget, which a reader announces as a filler.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override { return Modal() ? QAccessible::Dialog : QAccessible::Window; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = Modal();
        return state;
    }

private:
    bool Modal() const { return widget()->windowModality() != Qt::NonModal; }
};

// The widgets have no meta-objects of their own, so they come asked for by their Qt
// base class's name.
QAccessibleInterface* AccessibleObject(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QWidget")) {
        if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(window);
    } else if (class_name == QLatin1String("QAbstractScrollArea")) {
        if (auto* memo = dynamic_cast<MemoView*>(object)) return new MemoAccessible(memo, memo->Editor());
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleObjects() {
    // Qt asks the factories installed last first, so these come before Qt's own.
    static const bool installed = (QAccessible::installFactory(AccessibleObject), true);
    (void)installed;
}

}  // namespace velkoran
