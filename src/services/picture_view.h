// Shows a picture fitted in a frame or at its actual size with scroll bars. Both the viewer and the Save-As
// preview use it.
#pragma once

#include <QComboBox>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "services/image_box.h"

namespace tavu {

class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr);

    // The image is the whole picture or a scaled one; one of WantedSize is shown without further work.
    void SetPicture(const QImage& image, QSize true_size);
    void SetPicture(const QImage& whole_picture) { SetPicture(whole_picture, whole_picture.size()); }
    void Clear() { SetPicture({}); }
    // As last set.
    const QImage& Picture() const { return picture_; }

    // The screen pixels that a picture of this size takes at the present size and zoom.
    QSize WantedSize(QSize true_size) const;
    // Called when a zoom or a resize asks for another size than that of the scaled image that was set. The
    // owner may call SetPicture from here; otherwise the view scales what it has.
    std::function<void()> on_wants_other_size;

    // 0 is the actual size; 2 to 100 a frame of that percentage of the view; 1 is the same as 100.
    void ShowZoomedView(int mode);
    // True at the actual size.
    bool ZoomedView() const { return percentage_ == 0; }

protected:
    bool event(QEvent* event) override;

private:
    void Resized();
    void LayOut();
    void FitPictureInView();
    void ShowActualSize();
    void ScrollPicture();
    void ScrollToStart();
    void Sharpen();
    void Present();

    QWidget* Picture1;           // frame of the fitted view
    ImageBox* Image1;            // the fitted picture
    QWidget* Picture5;           // viewport of the actual-size view
    ImageBox* Image5;            // the picture at its actual size
    QScrollBar* FlatScrollBar1;  // horizontal
    QScrollBar* FlatScrollBar2;  // vertical

    QImage picture_;
    QSize true_size_{0, 0};
    int percentage_ = 100;
    QPoint unscrolled_position_;
    QTimer resize_pause_;
};

// Actual size, whole view, 75%, 50%, 25%. A list that is filled again keeps its choice, a new one chooses the
// whole view; the list sends no signal.
void FillZoomList(QComboBox& list);
// The mode of ShowZoomedView for an item of that list.
int ZoomModeOfItem(int index);

}  // namespace tavu
