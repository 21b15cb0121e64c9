#include "services/picture_view.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <span>

#include "picture/picture.h"
#include "picture/scaler.h"
#include "platform/widgets.h"
#include "services/language.h"
#include "services/view_layout.h"

namespace tavu {
namespace {

constexpr std::array kZoomModes{0, 1, 75, 50, 25};
constexpr int kWholeViewItem = 1;
constexpr std::chrono::milliseconds kResizePause(60);
constexpr int kScrollStep = 40;

void PlaceBar(QScrollBar& bar, const QRect& place, int overflow, int page) {
    bar.setGeometry(place);
    bar.setRange(0, overflow);
    bar.setPageStep(page);
    bar.setVisible(overflow > 0);
}

}  // namespace

PictureView::PictureView(QWidget* parent)
    : QWidget(parent),
      Picture1(Named<QWidget>("Picture1", this)),
      Image1(Named<ImageBox>("Image1", Picture1)),
      Picture5(Named<QWidget>("Picture5", this)),
      Image5(Named<ImageBox>("Image5", Picture5)),
      FlatScrollBar1(Named<QScrollBar>("FlatScrollBar1", Qt::Horizontal, this)),
      FlatScrollBar2(Named<QScrollBar>("FlatScrollBar2", Qt::Vertical, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (QScrollBar* bar : {FlatScrollBar1, FlatScrollBar2}) {
        bar->setSingleStep(kScrollStep);
        // A wheel event that a bar at its end hands back would come round again.
        bar->setAttribute(Qt::WA_NoMousePropagation);
        connect(bar, &QScrollBar::valueChanged, this, &PictureView::ScrollPicture);
    }
    resize_pause_.setSingleShot(true);
    connect(&resize_pause_, &QTimer::timeout, this, &PictureView::Sharpen);
    LayOut();
}

void PictureView::SetPicture(const QImage& image, QSize true_size) {
    picture_ = image;
    true_size_ = true_size;
    Image1->SetImage({});
    Image5->SetImage({});
    LayOut();
    ScrollToStart();
    Present();
}

QSize PictureView::WantedSize(QSize true_size) const {
    if (ZoomedView()) return true_size;
    return DevicePixelsOf(LayOutFitted(size(), percentage_, true_size).picture.size(), devicePixelRatioF());
}

void PictureView::ShowZoomedView(int mode) {
    percentage_ = mode == 1 ? 100 : std::clamp(mode, 0, 100);
    LayOut();
    ScrollToStart();
    Sharpen();
}

bool PictureView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal: Resized(); break;
        case QEvent::Show: Sharpen(); break;
        case QEvent::Wheel: {
            const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
            const bool sideways = std::abs(turn.x()) > std::abs(turn.y()) || FlatScrollBar2->isHidden();
            return QCoreApplication::sendEvent(sideways ? FlatScrollBar1 : FlatScrollBar2, event);
        }
        default: break;
    }
    return QWidget::event(event);
}

// Scaling properly for every step of a drag would make the window lag behind the mouse.
void PictureView::Resized() {
    LayOut();
    resize_pause_.start(kResizePause);
}

void PictureView::LayOut() {
    Picture1->setVisible(!ZoomedView());
    Picture5->setVisible(ZoomedView());
    if (ZoomedView()) {
        ShowActualSize();
    } else {
        FitPictureInView();
    }
}

void PictureView::FitPictureInView() {
    const FittedLayout layout = LayOutFitted(size(), percentage_, true_size_);
    Picture1->setGeometry(layout.frame);
    Image1->setGeometry(layout.picture);
    Image1->setVisible(!picture_.isNull());
    for (QScrollBar* bar : {FlatScrollBar1, FlatScrollBar2}) PlaceBar(*bar, {}, 0, 0);
}

void PictureView::ShowActualSize() {
    const ActualSizeLayout layout = LayOutActualSize(size(), LogicalSizeFor(true_size_, devicePixelRatioF()),
                                                     FlatScrollBar2->sizeHint().width());
    Picture5->setGeometry(layout.viewport);
    Image5->resize(layout.picture.size());
    unscrolled_position_ = layout.picture.topLeft();
    PlaceBar(*FlatScrollBar1, layout.horizontal_bar, layout.overflow.width(), layout.viewport.width());
    PlaceBar(*FlatScrollBar2, layout.vertical_bar, layout.overflow.height(), layout.viewport.height());
    ScrollPicture();
}

void PictureView::ScrollPicture() {
    Image5->move(unscrolled_position_ - QPoint(FlatScrollBar1->value(), FlatScrollBar2->value()));
}

void PictureView::ScrollToStart() {
    FlatScrollBar1->setValue(0);
    FlatScrollBar2->setValue(0);
}

void PictureView::Sharpen() {
    const bool will_do = picture_.size() == true_size_ || picture_.size() == WantedSize(true_size_);
    if (!will_do && on_wants_other_size) on_wants_other_size();
    Present();
}

void PictureView::Present() {
    // A view that is not on screen does not know its size yet.
    if (picture_.isNull() || !isVisible()) return;
    ImageBox* box = ZoomedView() ? Image5 : Image1;
    const QSize wanted = WantedSize(true_size_);
    if (box->Image().size() != wanted) box->SetImage(Scaled(picture_, wanted));
}

void FillZoomList(QComboBox& list) {
    const QSignalBlocker quiet(list);
    const int chosen = list.count() > 0 ? list.currentIndex() : kWholeViewItem;
    list.clear();
    list.addItems({Tr(Text::ZoomActualSize), Tr(Text::ZoomFit)});
    for (const int percentage : std::span(kZoomModes).subspan(list.count()))
        list.addItem(QString::number(percentage) + '%');
    list.setCurrentIndex(chosen);
}

int ZoomModeOfItem(int index) { return kZoomModes[std::clamp<int>(index, 0, kZoomModes.size() - 1)]; }

}  // namespace tavu
