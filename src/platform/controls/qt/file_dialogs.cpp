#include "controls/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "control_peer.h"
#include "controls/application.h"
#include "controls/control.h"
#include "controls/memo.h"
#include "qt_text.h"

namespace velkoran {

namespace {

// "text|pattern|text|pattern" as Qt's "text (pattern)" entries; several patterns of one
// entry are separated by ";" in the first form and by spaces in the second.
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = ProgramQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// The default extension is held as a pattern ("*.txt"); Qt wants the bare suffix.
QString Suffix(const std::string& default_ext) {
    QString suffix = ProgramQString(default_ext);
    if (suffix.startsWith(QLatin1Char('*'))) suffix.remove(0, 1);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    return suffix;
}

QWidget* WindowOf(const TComponent* owner) {
    const auto* control = dynamic_cast<const TControl*>(owner);
    return control == nullptr ? nullptr : control->Peer().Widget()->window();
}

}  // namespace

TFileDialog::TFileDialog(TComponent* owner, bool save) : TComponent(owner), save_(save) {}

void TFileDialog::AnswerNextExecuteForTesting(std::optional<std::string> file_name) {
    answer_next_ = true;
    answer_ = std::move(file_name);
}

bool TFileDialog::Execute() {
    FlushPendingMemoLines();
    if (answer_next_) {
        answer_next_ = false;
        if (!answer_) return false;
        file_name_ = *answer_;
        return true;
    }
    if (Application->Terminated()) return false;
    return RunDialog();
}

bool TFileDialog::RunDialog() {
    // Qt's own dialog rather than the desktop's, so that it looks and behaves the same
    // everywhere and tests can drive it.
    QFileDialog dialog(WindowOf(Owner()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The desktop's own font, not the small one the windows inherit from their layout.
    dialog.setFont(QApplication::font());
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((options_ & ofFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (options_ & ofOverwritePrompt) == 0);
    dialog.setSizeGripEnabled((options_ & ofEnableSizing) != 0);
    // A filter entry reads as its text alone; its patterns still choose the files listed.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = NameFilters(filter_);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    const QString suffix = Suffix(default_ext_);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    if (!file_name_.empty()) {
        const QFileInfo kept(PathQString(file_name_));
        if (kept.absoluteDir().exists()) dialog.setDirectory(kept.absoluteDir());
        dialog.selectFile(kept.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    file_name_ = PathBytes(chosen.front());
    return true;
}

}  // namespace velkoran
