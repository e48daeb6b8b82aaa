// What the program draws or dresses itself, as pixels and widget settings: group box
// captions on their frames with the controls inside, message boxes in the windows' font
// with a plain OK button, and the save dialog's filter as its text alone.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "controls/application.h"
#include "qt/widget_of.h"
#include "qt_user.h"
#include "real_modal_windows.h"
#include "support/temp_tree.h"
#include "support/window_session.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

// The group box drawn alone, without its controls, on a colour that no style draws with.
const QColor kUntouched(255, 0, 255);

QImage DrawnAlone(QWidget* box) {
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(kUntouched);
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

bool Drawn(const QImage& image, int x, int y) { return image.pixelColor(x, y) != kUntouched; }

// Where the group box's frame lines and caption lie in its picture, and whether anything
// is drawn under a rectangle.
class GroupBoxPicture {
public:
    explicit GroupBoxPicture(QWidget* box) : image_(DrawnAlone(box)) {
        const int w = image_.width();
        const int h = image_.height();
        // The top line far right of the caption, the bottom one half way across, the side
        // lines half way down.
        while (top_ < h && !Drawn(image_, w - 10, top_)) ++top_;
        while (bottom_ > 0 && !Drawn(image_, w / 2, bottom_)) --bottom_;
        while (left_ < w && !Drawn(image_, left_, h / 2)) ++left_;
        while (right_ > 0 && !Drawn(image_, right_, h / 2)) --right_;
        // The caption is where the top line breaks off, from the first to the last pixel
        // missing in it (the caption's strokes may cross it), and what is drawn there from
        // the box's top down to the first empty row below the line.
        int break_left = right_;
        int break_right = left_;
        for (int x = left_ + 2; x < right_ - 1; ++x) {
            if (Drawn(image_, x, top_)) continue;
            break_left = std::min(break_left, x);
            break_right = std::max(break_right, x);
        }
        for (int y = 0; y < h; ++y) {
            bool drawn_in_row = false;
            for (int x = break_left; x <= break_right; ++x) {
                if (!Drawn(image_, x, y)) continue;
                caption_ |= QRect(x, y, 1, 1);
                drawn_in_row = true;
            }
            if (!drawn_in_row && y > top_) break;
        }
    }

    int Top() const { return top_; }
    QRect Frame() const { return QRect(QPoint(left_, top_), QPoint(right_, bottom_)); }
    QRect Caption() const { return caption_; }

    bool DrawnUnder(const QRect& area) const {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Drawn(image_, x, y)) return true;
        return false;
    }

private:
    QImage image_;
    int top_ = 0;
    int bottom_ = image_.height() - 1;
    int left_ = 0;
    int right_ = image_.width() - 1;
    QRect caption_;
};

// Every text of a message box, with its font and, for a button, whether it has an icon;
// the box's icon and its default and escape buttons.
QStringList Dressing(QWidget* widget, const QFont& expected_font) {
    const auto* box = static_cast<QMessageBox*>(widget);
    QStringList dressing{QStringLiteral("icon %1").arg(box->icon())};
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            dressing << label->text() +
                            (label->font() == expected_font ? QString() : QStringLiteral(" in another font"));
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
        dressing << QStringLiteral("[%1]%2%3")
                        .arg(button->text(),
                             button->font() == expected_font ? QString() : QStringLiteral(" in another font"),
                             button->icon().isNull() ? QString() : QStringLiteral(" with an icon"));
    dressing << QStringLiteral("default [%1], escape [%2]")
                    .arg(box->defaultButton() == nullptr ? QString() : box->defaultButton()->text(),
                         box->escapeButton() == nullptr ? QString() : box->escapeButton()->text());
    return dressing;
}

// A desktop style that gives a dialog's standard buttons icons, as some do.
class ButtonsWithIcons : public QProxyStyle {
public:
    ButtonsWithIcons() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new ButtonsWithIcons); }

    // The caption breaks the top line and straddles it, set in from the frame's left end;
    // the box's controls lie inside the frame with nothing of it drawn under them.
    void groupBoxCaptionsSitOnTheirFrames() {
        const TempTree home;
        const WindowSession program(home.Root(), home.Root());
        const TForm1& f = *Form1;
        for (const TGroupBox* box : {f.GroupBox1, f.GroupBox2, f.GroupBox3, f.GroupBox4}) {
            const QString name = QString::fromStdString(WidgetText(*box));
            const GroupBoxPicture picture(WidgetOf(*box));
            const QRect caption = picture.Caption();
            QVERIFY2(!caption.isEmpty(), qPrintable(name + ": the top line does not break off for a caption"));
            QVERIFY2(caption.top() < picture.Top() && picture.Top() + 1 < caption.bottom(),
                     qPrintable(QStringLiteral("%1: caption rows %2..%3, top line at %4")
                                    .arg(name)
                                    .arg(caption.top())
                                    .arg(caption.bottom())
                                    .arg(picture.Top())));
            QVERIFY2(caption.left() > picture.Frame().left() + 2,
                     qPrintable(QStringLiteral("%1: caption starts at %2, the frame at %3")
                                    .arg(name)
                                    .arg(caption.left())
                                    .arg(picture.Frame().left())));
            for (const TControl* control : box->Controls()) {
                const QRect bounds = WidgetOf(*control)->geometry();
                const QString where = QStringLiteral("%1: %2 at %3,%4 size %5x%6, frame %7,%8 to %9,%10")
                                          .arg(name, QString::fromStdString(WidgetText(*control)))
                                          .arg(bounds.x())
                                          .arg(bounds.y())
                                          .arg(bounds.width())
                                          .arg(bounds.height())
                                          .arg(picture.Frame().left())
                                          .arg(picture.Frame().top())
                                          .arg(picture.Frame().right())
                                          .arg(picture.Frame().bottom());
                QVERIFY2(picture.Frame().contains(bounds, /*proper=*/true), qPrintable(where));
                QVERIFY2(!picture.DrawnUnder(bounds), qPrintable(where + ", drawn under it"));
            }
        }
    }

    // Both boxes set every text in the windows' font, the error report with the stop
    // icon, and their one OK button, default and escape button alike, is as plain as the
    // windows' buttons.
    void messageBoxesMatchTheWindows() {
        const TempTree home;
        const WindowSession program(home.Root(), home.Root());
        const QFont window_font = WidgetOf(*Form1)->font();
        RealModalWindows boxes;
        QStringList error_report, completion_message;
        boxes.Then([&](QWidget* box) {
            error_report = Dressing(box, window_font);
            ClickOk(box);
        });
        boxes.Then([&](QWidget* box) {
            completion_message = Dressing(box, window_font);
            ClickOk(box);
        });
        Application->ShowException(std::runtime_error("Disk full"));
        ShowMessage("done");

        const QString critical = QStringLiteral("icon %1").arg(QMessageBox::Critical);
        const QString none = QStringLiteral("icon %1").arg(QMessageBox::NoIcon);
        QCOMPARE(error_report, QStringList({critical, "Disk full.", "[OK]", "default [OK], escape [OK]"}));
        QCOMPARE(completion_message, QStringList({none, "done", "[OK]", "default [OK], escape [OK]"}));
    }

    // The save dialog's one filter reads as its text alone and still lists only its
    // pattern's files.
    void saveDialogFilterReadsAsItsText() {
        const TempTree home;
        const WindowSession program(home.Root(), home.Root());
        const TempTree folder;
        folder.File("notes.txt");
        folder.File("image.bin");
        RealModalWindows dialogs;
        dialogs.Then(TypeIntoFileDialog(folder.Path("log.txt")));
        Click(*Form1->Button4);

        QStringList filters, listed;
        bool read_in_time = false;
        dialogs.Then([&](QWidget* dialog) {
            const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
            const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            // The folder is read on a thread of its own.
            read_in_time = QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; });
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
            CancelFileDialog(dialog);
        });
        Click(*Form1->Button4);

        QCOMPARE(filters, QStringList({"текстовый файл"}));
        QVERIFY(read_in_time);
        QCOMPARE(listed, QStringList({"notes.txt"}));
    }
};

}  // namespace velkoran::fixtures

VELKORAN_WINDOW_TEST_MAIN(velkoran::fixtures::LookTest)
#include "look_test.moc"
