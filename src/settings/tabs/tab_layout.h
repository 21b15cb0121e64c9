// What gives the tabs of the settings dialog one look.
#pragma once

#include <QListWidget>

#include "services/controls.h"

namespace tavu {

// Gives the tab its margins and returns its top-to-bottom layout.
QVBoxLayout* LayOutTab(QWidget& tab);

// A heading with its rows indented below it.
QLayout* Section(QLabel* heading, const QList<QLayout*>& rows);
// The sections from the top of the tab down, with a line between them.
void LayOutSections(QWidget& tab, const QList<QLayout*>& sections);

// A list that takes the room it is given, and shortens entries that do not fit.
QListWidget* NewList(const char* name);
// Selects the row, or the last one when the list has become too short for it.
void SelectNearestRow(QListWidget& list, int row);
// The first row with exactly this text; -1 when there is none.
int RowOf(const QListWidget& list, const QString& text);

}  // namespace tavu
