// The main window's handlers for the picture on screen.
#include "picture/picture.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "saveas/unpacking.h"
#include "services/file_sizes.h"
#include "services/language.h"
#include "services/product.h"
#include "viewer/main_window/main_window.h"
#include "viewer/picture_commands.h"

namespace tavu {

// Moves the position to a picture, or to the first of a collection, which shows what was unpacked of it and
// nothing else. A refused collection, or one of which nothing could be unpacked, moves nothing.
bool Form1::GoTo(const QString& path, bool is_collection) {
    if (is_collection) {
        const auto unpacked = ReadFileListOV(state_.installation, path, isVisible() ? this : nullptr);
        if (!unpacked) return false;
        collection_ = path;
        selection_.SetUnpackedCollection(path);
        position_.SetFolder(state_.installation.CollectionFolder, unpacked);
    } else {
        collection_.clear();
        position_.SetFolder(GetFolderOfPath(path));
        position_.MoveTo(GetFileName(path));
    }
    return true;
}

void Form1::OpenHandedOverFile(const QString& path) {
    turning_.StoreNow();
    if (!path.isEmpty() && GoTo(path, HasExtension(path, kCollectionExtension))) Step(Direction::Stay);
}

// An unreadable picture is passed over in the direction of travel, for one round at most. One that another
// program removed after the folder was read is passed over without a word, as if it had not been listed.
void Form1::Step(Direction direction) {
    turning_.Reset();
    heading_ = direction == Direction::Back ? Direction::Back : Direction::Forward;
    position_.Refresh();
    position_.Move(direction);
    for (int untried = position_.Count(); untried > 0; --untried) {
        try {
            Show(position_.Path());
            return DecodeNeighbours();
        } catch (const UnreadablePicture& why) {
            if (why.cause == UnreadablePicture::Cause::Gone) {
                position_.Refresh();
            } else {
                ShowUnreadable(position_.Path(), why);
            }
            position_.Move(heading_);
        }
    }
    CurrentPicture.clear();
    controls_.view->Clear();
    controls_.ShowNoPictures(position_.CurrentFolder(), position_.Fault());
    SetControlsForFolder();
}

// Throws UnreadablePicture, and then changes nothing.
void Form1::Show(const QString& path) {
    const ScreenPicture picture = turning_.IsTurned() ? turning_.ForScreen(size_rule_) : cache_.Get(path);
    CurrentPicture = path;
    controls_.no_pictures->hide();
    controls_.view->SetPicture(picture.image, picture.true_size);
    controls_.view->repaint();

    const QString location =
        collection_.isEmpty() ? path : "[ " + GetFileName(collection_) + " ] -> " + GetFileName(path);
    controls_.ShowStatus(location, TypeName(PictureTypeOf(path)), SizeText(picture.true_size),
                         FormatByteCount(picture.file_size));
    SetControlsForFolder();
}

void Form1::Redraw() {
    try {
        Show(CurrentPicture);
        DecodeNeighbours();
    } catch (const UnreadablePicture&) {
        // The file is gone or damaged. The view makes do with what it has.
    }
}

void Form1::DecodeNeighbours() {
    const Direction behind = heading_ == Direction::Back ? Direction::Forward : Direction::Back;
    cache_.DecodeAhead({CurrentPicture, position_.Path(heading_), position_.Path(behind)});
}

void Form1::Turn(int quarter) {
    const QString path = CurrentPicture;
    bool counted = false;
    try {
        turning_.Turn(path, quarter, state_.RotateSaveSetting);
        counted = true;
        if (CurrentPicture == path) Show(path);  // else the view has followed a change made elsewhere
    } catch (const UnreadablePicture& why) {
        if (counted) turning_.Reset();  // a turn that nobody saw is neither stored nor built upon
        ShowUnreadable(path, why);
    }
}

// As it is on screen, so turned if it is. Nothing, after a message, when the file cannot be read any more.
std::optional<QImage> Form1::WholePicture() {
    return turning_.IsTurned() ? turning_.WholePicture() : LoadOrTell(CurrentPicture);
}

void Form1::Command4_Click() {
    const QString path = CurrentPicture;
    turning_.StoreNow();
    if (state_.settings.AskBefore().deleting && !AskYesNo(Tr(Text::DeleteQuestion), Tr(Text::ConfirmTitle)))
        return;
    if (KillFile(path)) selection_.RemoveFromSelection(path);
    Step(Direction::Stay);
}

void Form1::Combo1_Click() {
    controls_.view->ShowZoomedView(ZoomModeOfItem(controls_.Combo1->currentIndex()));
}

void Form1::Check1_Click() {
    selection_.Set(CurrentPicture, controls_.Check1->isChecked());
    SetControlsForFolder();
}

}  // namespace tavu
