// The print dialog and one printed page. Sizes are in millimetres, from the corner of the paper.
#pragma once

#include <QImage>

#include <memory>

class QPrinter;
class QWidget;

namespace tavu {

// Keeps the user's choices from one page to the next.
class Printer {
public:
    Printer();
    ~Printer();

    // False when the user cancels. The other two need a true from here first.
    bool ShowPrintDialog(QWidget* owner, const QString& document_name);
    // As it is turned: wider than high for landscape.
    QSizeF PaperSize() const;
    // False when nothing was printed.
    bool PrintPage(const QImage& picture, const QRectF& place);
    // Why the print system did not take the last page, in its own words; empty when it said nothing.
    const QString& Refusal() const { return refusal_; }

private:
    bool Paint(const QImage& picture, const QRectF& place);
    bool PrintToQueue(const QImage& picture, const QRectF& place);
    static void AskAboutQueue(const QString& name);
    // The print system's last answer to this thread, in its words and by its code.
    static QString LastAnswer();

    std::unique_ptr<QPrinter> printer_;  // made when first needed: looking for printers takes time
    QString refusal_;
};

}  // namespace tavu
