#include "settings/tabs/tab_layout.h"

namespace tavu {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kRowGap = 6;

QFrame* NewRule() {
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

}  // namespace

QVBoxLayout* LayOutTab(QWidget& tab) {
    auto* layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    return layout;
}

QLayout* Section(QLabel* heading, const QList<QLayout*>& rows) {
    auto* body = Indented();
    for (QLayout* row : rows) body->addLayout(row);
    auto* section = new QVBoxLayout;
    section->setSpacing(kRowGap);
    section->addWidget(heading);
    section->addLayout(body);
    return section;
}

void LayOutSections(QWidget& tab, const QList<QLayout*>& sections) {
    QVBoxLayout* const layout = LayOutTab(tab);
    layout->setSpacing(kGap);
    for (QLayout* section : sections) {
        if (layout->count() > 0) layout->addWidget(NewRule());
        layout->addLayout(section);
    }
    layout->addStretch(1);
}

QListWidget* NewList(const char* name) {
    auto* list = Named<QListWidget>(name);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return list;
}

void SelectNearestRow(QListWidget& list, int row) { list.setCurrentRow(std::min(row, list.count() - 1)); }

int RowOf(const QListWidget& list, const QString& text) {
    return list.row(list.findItems(text, Qt::MatchExactly).value(0));
}

}  // namespace tavu
