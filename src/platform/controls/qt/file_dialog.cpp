// The file-open and file-save dialogs: Qt's own dialog, as the control layer asks for it.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "native_text.h"
#include "native_widget.h"
#include "peers/file_dialog.h"
#include "peers/form_peer.h"

namespace velkoran {

namespace {

QString FromU16(const std::u16string& text) { return QString::fromStdU16String(text); }

// Each entry as Qt's "text (patterns)", the patterns separated by spaces.
QStringList NameFilters(const FileDialogRequest& request) {
    QStringList filters;
    for (const auto& [text, patterns] : request.filters)
        filters << FromU16(text) + QStringLiteral(" (") +
                       FromU16(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return filters;
}

QWidget* WindowOf(const FormPeer* owner) {
    return owner == nullptr ? nullptr : dynamic_cast<const NativeWidget&>(*owner).Widget();
}

}  // namespace

std::optional<std::string> RunFileDialog(const FileDialogRequest& request) {
    // Qt's own dialog rather than the desktop's, so that it looks and behaves the same
    // everywhere and tests can drive it.
    QFileDialog dialog(WindowOf(request.owner));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The desktop's own font, not the small one the windows inherit from their layout.
    dialog.setFont(QApplication::font());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((request.options & ofFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.options & ofOverwritePrompt) == 0);
    dialog.setSizeGripEnabled((request.options & ofEnableSizing) != 0);
    // A filter entry reads as its text alone; its patterns still choose the files listed.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = NameFilters(request);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.default_suffix.empty()) dialog.setDefaultSuffix(FromU16(request.default_suffix));
    if (!request.file_name.empty()) {
        const QFileInfo kept(PathQString(request.file_name));
        if (kept.absoluteDir().exists()) dialog.setDirectory(kept.absoluteDir());
        dialog.selectFile(kept.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return PathBytes(chosen.front());
}

}  // namespace velkoran
