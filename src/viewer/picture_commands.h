// Commands that the main window and the switches have in common, with their questions and messages.
#pragma once

#include <optional>

#include "picture/picture.h"
#include "platform/printer.h"
#include "services/settings.h"

namespace tavu {

void ShowUnreadable(const QString& path, const UnreadablePicture& why);
// The whole picture; nothing, after a message, when it cannot be read.
std::optional<QImage> LoadOrTell(const QString& path);

// False, after a message, on a screen that is too narrow for the dialog.
bool ScreenSuitsSaveAs();
void ShowSaveAsBusy();

// These two return false after a failure; a cancel is none.
bool UnpackIntoChosenFolder(const QString& collection, QWidget* parent);
bool PrintPicture(const Settings& settings, Printer& printer, const QImage& picture, const QString& name,
                  QWidget* parent);

// In millimetres: at the size that it has on screen when that fits, else as large as the page allows.
QRectF PlaceOnPage(QSize pixels, QSizeF paper);

}  // namespace tavu
