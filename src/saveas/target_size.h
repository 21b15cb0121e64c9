// The size that a user may ask a picture to be given, by hand or through a template.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace tavu {

struct TypedSize {
    QString width;
    QString height;

    // Both are whole numbers above zero.
    bool IsComplete() const;
    // Too many pixels, or a side longer than a JPEG can be.
    bool IsTooLarge() const;
    bool HasTooLongASide() const;
    // Nothing unless it is complete and not too large.
    std::optional<QSize> Usable() const;
    // The same, and the user is told what is wrong.
    std::optional<QSize> Checked() const;
};

}  // namespace tavu
