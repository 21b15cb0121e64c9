// Scaling with a Catmull-Rom filter. When shrinking, the filter is widened so that every source pixel counts.
#pragma once

#include <QImage>

#include <vector>

namespace tavu {

// Takes the source row by row, so a picture can be scaled while it is decoded and never lies in memory whole.
class Scaler {
public:
    // The source may end in a fraction of a pixel, as a JPEG does that is decoded at reduced size.
    Scaler(QSizeF source, QSize target);

    bool Done() const { return rows_made_ == picture_.height(); }
    // The room for the source's next row, to be filled at once; null when no row is needed yet.
    QRgb* NextSourceRow();
    // Makes the picture's next row. Call it whenever no source row is needed.
    void MakeRow();
    const QImage& Picture() const { return picture_; }

private:
    // For every target pixel along one direction: a run of source pixels and their weights.
    struct Axis {
        Axis(double source_extent, int target_length);
        const float* WeightsOf(int target) const { return &weights[static_cast<size_t>(target) * taps]; }

        int source_length;
        int taps;
        std::vector<int> first;
        std::vector<float> weights;
    };

    QRgb* SourceRow(int y);
    void BlendRows();
    void BlendColumns();

    Axis across_;
    Axis down_;
    bool same_size_;
    QImage picture_;
    QImage recent_rows_;  // a ring of the last `down_.taps` source rows
    std::vector<float> wide_row_;
    std::vector<float> narrow_row_;
    int rows_taken_ = 0;
    int rows_made_ = 0;
};

QImage Scaled(const QImage& picture, QSize size);

}  // namespace tavu
