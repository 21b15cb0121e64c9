// Controls with a caption from the language table, and small aids for laying them out.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets.h"
#include "services/language.h"

namespace tavu {

// Both put a colon after the text.
QLabel* NewLabel(const char* name, Text text);
QLabel* NewHeading(const char* name, Text text);

QPushButton* NewButton(const char* name, Text text);
QGroupBox* NewGroup(const char* name, Text text);
QCheckBox* NewCheck(const char* name, const QString& caption);
QRadioButton* NewOption(const char* name, const QString& caption);

// For controls that belong to the one above them.
template <class Layout = QVBoxLayout>
Layout* Indented() {
    constexpr int kIndent = 22;
    auto* layout = new Layout;
    layout->setContentsMargins(kIndent, 0, 0, 0);
    return layout;
}

// Side by side at their own widths, from the left.
QHBoxLayout* Row(const QWidgetList& controls);

void Enable(const QWidgetList& controls, bool enabled);
void SetTabOrder(const QWidgetList& controls);
// Makes two options each other's only rivals, whatever other options share their parent.
void PairOptions(QRadioButton* one, QRadioButton* other);

}  // namespace tavu
