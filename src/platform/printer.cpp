#include "platform/printer.h"

#include <cups/cups.h>
#include <fcntl.h>

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <array>

#include "platform/descriptor.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"
#include "platform/text_coding.h"

namespace tavu {
namespace {

// Tavu prints one page, so no range or set of pages applies. Qt shows its box of them whenever the dialog is
// shown, whatever the options say.
class OnePagePrintDialog : public QPrintDialog {
public:
    OnePagePrintDialog(QPrinter* printer, QWidget* owner) : QPrintDialog(printer, owner) {
        setObjectName("CommonDialog1");
        setOptions(PrintToFile | PrintCollateCopies | PrintShowPageSize);
        setMinMax(1, 1);
    }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (auto* ranges = findChild<QWidget*>("gbPrintRange")) ranges->hide();
    }
};

}  // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

bool Printer::ShowPrintDialog(QWidget* owner, const QString& document_name) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(document_name);
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        const QString folder = GetFolderOfPath(printer_->outputFileName());
        printer_->setOutputFileName((folder.isEmpty() ? HomeFolder() : folder) + document_name + ".pdf");
    }
    OnePagePrintDialog dialog(printer_.get(), owner);
    return dialog.exec() == QDialog::Accepted;
}

QSizeF Printer::PaperSize() const { return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size(); }

bool Printer::PrintPage(const QImage& picture, const QRectF& place) {
    refusal_.clear();
    const QString target = printer_->outputFileName();
    if (target.isEmpty()) return PrintToQueue(picture, place);

    // Qt writes straight into a file, and does not notice a full disk. A draft without a name leaves no
    // litter when the program is stopped part-way; not every file system has them.
    const Descriptor nameless(open(EncodeName(QDir::tempPath()), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    QTemporaryFile named;
    if (!nameless && !named.open()) return false;
    const QString draft = nameless ? "/proc/self/fd/" + QString::number(nameless.Number()) : named.fileName();
    printer_->setOutputFileName(draft);
    const bool painted = Paint(picture, place);
    printer_->setOutputFileName(target);
    try {
        const QByteArray document = ReadFile(draft);
        if (!painted || !document.trimmed().endsWith("%%EOF")) return false;
        WriteFile(target, document);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Qt hands the finished document to the print system as the painting ends, and drops its answer. The print
// system's library keeps that answer for the thread: a queue that was removed, that refuses jobs, or a
// service that has stopped is told there.
bool Printer::PrintToQueue(const QImage& picture, const QRectF& place) {
    if (!Paint(picture, place)) return false;
    if (printer_->printerName().isEmpty() || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return true;
    // The library tells a queue that is gone, or a service that is, as a missing file; the service itself
    // says which.
    if (cupsLastError() == IPP_STATUS_ERROR_INTERNAL) AskAboutQueue(printer_->printerName());
    refusal_ = LastAnswer();
    return false;
}

void Printer::AskAboutQueue(const QString& name) {
    std::array<char, HTTP_MAX_URI> uri{};
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
}

QString Printer::LastAnswer() {
    const QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    const QString code = QString::fromUtf8(ippErrorString(cupsLastError()));
    return reason.isEmpty() || reason == code ? code : reason + " (" + code + ')';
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
