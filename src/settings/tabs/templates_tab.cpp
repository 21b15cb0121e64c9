#include "settings/tabs/templates_tab.h"

namespace tavu {

TemplatesTab::TemplatesTab(const Installation& installation) : editor_(installation) {
    LayOut();
    connect(List1, &QListWidget::currentRowChanged, this, &TemplatesTab::List1_Click);
    // A click on the selected template takes back what was typed over it.
    connect(List1, &QListWidget::itemClicked, this, &TemplatesTab::List1_Click);
    connect(Command2, &QPushButton::clicked, this, &TemplatesTab::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &TemplatesTab::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &TemplatesTab::Command8_Click);
    Refill();
    SelectNearestRow(*List1, 0);
}

void TemplatesTab::LayOut() {
    List1->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    auto* names = new QVBoxLayout;
    names->addWidget(NewLabel("Label4", Text::Templates));
    names->addWidget(List1, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(names, 1);
    columns->addSpacing(fontMetrics().averageCharWidth());
    columns->addWidget(Frame1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command7);
    buttons->addWidget(Command8);

    QVBoxLayout* const layout = LayOutTab(*this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void TemplatesTab::List1_Click() {
    const QListWidgetItem* const entry = List1->currentItem();
    const auto selected = entry ? editor_.Select(NameOf(*entry)) : std::nullopt;
    if (selected) Frame1->Show(*selected);
    Enable({Command2, Command7}, selected.has_value());
}

void TemplatesTab::Command8_Click() {
    if (Frame1->TidyTyped()) return;
    const SaveTemplate added = Frame1->Typed();
    if (editor_.Add(added)) RefillAndSelect(added.TemplateName);
}

void TemplatesTab::Command7_Click() {
    if (Frame1->TidyTyped()) return;
    const SaveTemplate changed = Frame1->Typed();
    const bool renamed = changed.TemplateName != editor_.SelectedName();
    if (editor_.ChangeSelected(changed) && renamed) RefillAndSelect(changed.TemplateName);
}

void TemplatesTab::Command2_Click() {
    const int row = List1->currentRow();
    if (!editor_.DeleteSelected()) return;
    Refill();
    SelectNearestRow(*List1, row);
}

void TemplatesTab::Refill() {
    LoadTemplateNames(editor_.Stored(), *List1);
    Enable({Command2, Command7}, false);
    NamesChanged();
}

void TemplatesTab::RefillAndSelect(const QString& name) {
    Refill();
    List1->setCurrentRow(FindName(*List1, name));
}

}  // namespace tavu
