#include "services/controls.h"

#include <QButtonGroup>

namespace tavu {

QLabel* NewLabel(const char* name, Text text) { return Named<QLabel>(name, Tr(text) + ':'); }

QLabel* NewHeading(const char* name, Text text) {
    QLabel* const label = NewLabel(name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* NewButton(const char* name, Text text) {
    return Named<QPushButton>(name, WithoutMnemonic(Tr(text)));
}

QGroupBox* NewGroup(const char* name, Text text) { return Named<QGroupBox>(name, WithoutMnemonic(Tr(text))); }

QCheckBox* NewCheck(const char* name, const QString& caption) {
    return Named<QCheckBox>(name, WithoutMnemonic(caption));
}

QRadioButton* NewOption(const char* name, const QString& caption) {
    return Named<QRadioButton>(name, WithoutMnemonic(caption));
}

QHBoxLayout* Row(const QWidgetList& controls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) row->addWidget(control);
    row->addStretch();
    return row;
}

void Enable(const QWidgetList& controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

void SetTabOrder(const QWidgetList& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void PairOptions(QRadioButton* one, QRadioButton* other) {
    auto* group = new QButtonGroup(one->parent());
    group->addButton(one);
    group->addButton(other);
}

}  // namespace tavu
