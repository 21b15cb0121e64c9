// The tab for the save templates. Each button writes the file at once.
#pragma once

#include <functional>

#include "settings/tabs/tab_layout.h"
#include "settings/tabs/template_details.h"
#include "settings/template_editor.h"

namespace tavu {

class TemplatesTab : public QWidget {
public:
    explicit TemplatesTab(const Installation& installation);

    // A template was added, renamed or deleted.
    std::function<void()> NamesChanged = [] {};

private:
    void LayOut();
    void Refill();
    void RefillAndSelect(const QString& name);

    void List1_Click();
    void Command2_Click();
    void Command7_Click();
    void Command8_Click();

    TemplateEditor editor_;

    QListWidget* List1 = NewList("List1");
    TemplateDetails* Frame1 = new TemplateDetails;
    QPushButton* Command2 = NewButton("Command2", Text::Delete);
    QPushButton* Command7 = NewButton("Command7", Text::ChangeTemplate);
    QPushButton* Command8 = NewButton("Command8", Text::Add);
};

}  // namespace tavu
