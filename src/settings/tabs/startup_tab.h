// The tab for the folder that is shown at start-up and the one in which Open begins.
#pragma once

#include "services/controls.h"
#include "services/settings.h"

namespace tavu {

class StartupTab : public QWidget {
public:
    explicit StartupTab(Settings& settings);

    // The folder for Open is stored as soon as it is chosen.
    bool Store() { return settings_.SetStartInLastFolder(Check17->isChecked()); }

private:
    void Command13_Click();
    void Command14_Click() { SetOpenFolder({}); }
    void SetOpenFolder(const QString& folder);
    void ShowOpenFolder();

    Settings& settings_;

    QCheckBox* Check17 = NewCheck("Check17", Tr(Text::ShowLastFolder));
    QLabel* Label24 = Named<ElidedLabel>("Label24");  // the folder for Open
    QPushButton* Command13 = NewButton("Command13", Text::Browse);
    QPushButton* Command14 = NewButton("Command14", Text::Clear);
};

}  // namespace tavu
