// Small helpers that every window uses.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <utility>

namespace tavu {

// A new control that carries its fixed name: Named<QPushButton>("Command1", caption, parent).
template <class Control, class... Arguments>
Control* Named(const char* name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1String(name));
    if constexpr (std::is_base_of_v<QLabel, Control>) control->setTextFormat(Qt::PlainText);
    return control;
}

// For buttons, menus and tabs, where "&" would mark a shortcut key.
inline QString WithoutMnemonic(QString caption) { return caption.replace('&', "&&"); }

// A label for a path or a name: it gives up its middle before it makes the window wider, and shows what
// would break its line as a mark.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Names from outside (files, languages) in a list to choose from: each is shown as ShownName shows it and
// kept whole beside that, since what is shown is not always the name itself.
void AddNames(QComboBox& list, const QStringList& names);
// The entry of that name, found in any case; -1 when there is none.
int FindName(const QComboBox& list, const QString& name);
QString ChosenName(const QComboBox& list);
// The same for a list of rows.
void AddNames(QListWidget& list, const QStringList& names);
int FindName(const QListWidget& list, const QString& name);
QString NameOf(const QListWidgetItem& entry);

// A text or a logo that opens a web page when it is clicked, or when it has the keyboard and Enter or space
// is pressed.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QString address);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Says so where the desktop cannot open it.
    void Open() const;

    QString address_;
};

}  // namespace tavu
