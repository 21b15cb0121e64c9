#include "viewer/picture_commands.h"

#include <QGuiApplication>
#include <QScreen>

#include "picture/decoder.h"
#include "picture/picture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/text_coding.h"
#include "saveas/unpacking.h"
#include "services/language.h"

namespace tavu {

namespace {

Text Reason(UnreadablePicture::Cause cause) {
    switch (cause) {
        case UnreadablePicture::Cause::TooLarge: return Text::PictureTooLarge;
        case UnreadablePicture::Cause::Gone: return Text::PictureIsGone;
        case UnreadablePicture::Cause::Denied: return Text::PictureIsDenied;
        case UnreadablePicture::Cause::Unreadable: break;
    }
    return Text::CannotBeOpened;
}

}  // namespace

void ShowUnreadable(const QString& path, const UnreadablePicture& why) {
    ShowError(Tr(Text::TheFile) + ": " + ShownName(path) + ' ' + Tr(Reason(why.cause)),
              Tr(Text::CannotBeOpenedTitle));
}

std::optional<QImage> LoadOrTell(const QString& path) {
    try {
        const BusyCursor decoding;
        return LoadPicture(path);
    } catch (const UnreadablePicture& why) {
        ShowUnreadable(path, why);
        return std::nullopt;
    }
}

bool ScreenSuitsSaveAs() {
    constexpr int kLeastWidth = 800;
    if (QGuiApplication::primaryScreen()->size().width() >= kLeastWidth) return true;
    ShowError(Tr(Text::ScreenTooSmall), Tr(Text::ScreenTooSmallTitle));
    return false;
}

void ShowSaveAsBusy() { ShowError(Tr(Text::SaveAsBusy), Tr(Text::SaveAsBusyTitle)); }

bool UnpackIntoChosenFolder(const QString& collection, QWidget* parent) {
    const QString folder = BrowseForFolder(parent, Tr(Text::ChooseUnpackFolder));
    return folder.isEmpty() || ReadFileListVU(collection, folder, parent);
}

bool PrintPicture(const Settings& settings, Printer& printer, const QImage& picture, const QString& name,
                  QWidget* parent) {
    if (settings.AskBefore().printing && !AskYesNo(Tr(Text::PrintQuestion), Tr(Text::ConfirmTitle)))
        return true;
    if (!printer.ShowPrintDialog(parent, ReplaceExtension(name, {}))) return true;
    bool printed = false;
    {
        const BusyCursor printing;
        printed = printer.PrintPage(picture, PlaceOnPage(picture.size(), printer.PaperSize()));
    }
    if (printed) return true;
    QString message = Tr(Text::PrintFailed);
    if (!printer.Refusal().isEmpty())
        message += '\n' + Tr(Text::PrintSystemReason) + ": " + ShownName(printer.Refusal());
    ShowError(message, Tr(Text::ErrorTitle));
    return false;
}

QRectF PlaceOnPage(QSize pixels, QSizeF paper) {
    constexpr double kMargin = 10;
    constexpr double kMillimetresPerPixel = 25.4 / 96;
    constexpr QSizeF kA4(210, 297);
    const QSizeF page = paper.boundedTo(paper.width() > paper.height() ? kA4.transposed() : kA4);
    const QSizeF room = page - QSizeF(2 * kMargin, 2 * kMargin);
    const QSizeF own = QSizeF(pixels) * kMillimetresPerPixel;
    const bool fits = own.boundedTo(room) == own;
    return {QPointF(kMargin, kMargin), fits ? own : own.scaled(room, Qt::KeepAspectRatio)};
}

}  // namespace tavu
