// A picture in the memory layout of a 24-bit bitmap file: blue, green, red; the bottom row first; every row
// padded to a multiple of four bytes. It is what the JPEG and bitmap writers take.
#pragma once

#include <QImage>

#include <memory>

namespace tavu {

// How a block transfer combines the source's pixels with the target's.
enum class RasterOperation { Copy, And, Or, Xor };

class cDIBSection {
public:
    cDIBSection() = default;
    // As CreateFromPicture.
    explicit cDIBSection(const QImage& picture) { CreateFromPicture(picture); }

    // A black buffer in place of the present one. After a failure the buffer is empty.
    bool Create(int width, int height);
    void CreateFromPicture(const QImage& picture);
    // Width and Height keep their values.
    void ClearUp() { hDib_ = {}; }

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int BytesPerScanLine() const { return BytesPerScanLine(Width()); }
    static int BytesPerScanLine(int width) { return (width * 3 + 3) & ~3; }

    // All three are null while the buffer is empty. The bitmap and its drawing surface are upside down.
    const QImage* hDib() const { return hDib_.isNull() ? nullptr : &hDib_; }
    QPaintDevice* hdc() { return hDib_.isNull() ? nullptr : &hDib_; }
    const uchar* DIBSectionBitsPtr() const { return hDib_.constBits(); }

    // Block transfers, into the buffer's top left corner and out of the buffer. A negative width or height
    // stands for the buffer's own; what falls outside either picture is left out.
    void LoadPictureBlt(const QImage& source, int source_left = 0, int source_top = 0, int width = -1,
                        int height = -1, RasterOperation operation = RasterOperation::Copy);
    void PaintPicture(QImage& target, int left = 0, int top = 0, int width = -1, int height = -1,
                      int source_left = 0, int source_top = 0,
                      RasterOperation operation = RasterOperation::Copy) const;

    bool CopyToClipboard(bool as_dib) const;
    void RandomiseBits(bool gray);
    // Bilinear; the height comes first. Null when this buffer is empty or the new one cannot be made.
    std::unique_ptr<cDIBSection> Resample(int new_height, int new_width) const;

private:
    bool CreateDIB(int width, int height);
    void ResampleDib(cDIBSection& target) const;
    QSize BlockSize(int width, int height) const;

    QImage hDib_;
    QSize size_{0, 0};
};

}  // namespace tavu
