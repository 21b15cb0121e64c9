// A picture of a window, with the numbers that the help page's lists refer to.
#pragma once

#include <QImage>
#include <QWidget>

namespace tavu {

class NumberedPicture {
public:
    enum Side { Left, Right, Above, Below };

    struct Mark {
        // By the control's fixed name.
        Mark(const char* name, Side where = Left) : control(name), side(where) {}
        Mark(QRect in_window, Side where = Left) : area(in_window), side(where) {}

        const char* control = nullptr;
        QRect area;
        Side side;
    };

    explicit NumberedPicture(QWidget& window);

    // Counts up from the first number.
    NumberedPicture& Number(const std::vector<Mark>& marks, int first = 1);
    void Save(const QString& path) const;

private:
    QPoint PlaceOf(const Mark& mark) const;

    QWidget& window_;
    QImage picture_;
};

}  // namespace tavu
