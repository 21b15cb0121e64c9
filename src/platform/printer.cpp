#include "platform/printer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"

namespace tavu {

Printer::Printer() = default;
Printer::~Printer() = default;

bool Printer::ShowPrintDialog(QWidget* owner, const QString& document_name) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(document_name);
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        const QString folder = GetFolderOfPath(printer_->outputFileName());
        printer_->setOutputFileName((folder.isEmpty() ? HomeFolder() : folder) + document_name + ".pdf");
    }
    QPrintDialog dialog(printer_.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

QSizeF Printer::PaperSize() const { return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size(); }

bool Printer::PrintPage(const QImage& picture, const QRectF& place) {
    const QString target = printer_->outputFileName();
    if (target.isEmpty()) return Paint(picture, place);

    // Qt writes straight into a file, and does not notice a full disk.
    QTemporaryFile scratch;
    if (!scratch.open()) return false;
    printer_->setOutputFileName(scratch.fileName());
    const bool painted = Paint(picture, place);
    printer_->setOutputFileName(target);
    try {
        const QByteArray document = ReadFile(scratch.fileName());
        if (!painted || !document.trimmed().endsWith("%%EOF")) return false;
        WriteFile(target, document);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool Printer::Paint(const QImage& picture, const QRectF& place) {
    constexpr double kMillimetresPerInch = 25.4;
    printer_->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    const double dots = printer_->resolution() / kMillimetresPerInch;
    painter.scale(dots, dots);
    const int pages = printer_->supportsMultipleCopies() ? 1 : printer_->copyCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) printer_->newPage();
        painter.drawImage(place, picture);
    }
    return painter.end() && printer_->printerState() != QPrinter::Error;
}

}  // namespace tavu
