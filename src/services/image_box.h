// A control that shows an image in the screen's own pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace tavu {

class ImageBox : public QWidget {
public:
    using QWidget::QWidget;

    // An image made for the control's size is copied to the screen as it is. One made for another size is
    // stretched roughly, which serves while a window is being resized.
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace tavu
