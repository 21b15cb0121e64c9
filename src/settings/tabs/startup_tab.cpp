#include "settings/tabs/startup_tab.h"

#include "platform/dialogs.h"
#include "services/typed_text.h"
#include "settings/tabs/tab_layout.h"

namespace tavu {

StartupTab::StartupTab(Settings& settings) : settings_(settings) {
    Label24->setFrameShape(QFrame::StyledPanel);
    Label24->setMargin(fontMetrics().averageCharWidth());
    auto* folder = new QHBoxLayout;
    folder->addWidget(Label24, 1);
    folder->addWidget(Command13);
    folder->addWidget(Command14);
    LayOutSections(*this, {Section(NewHeading("Label21", Text::Startup), {Row({Check17})}),
                           Section(NewHeading("Label22", Text::Open),
                                   {Row({NewLabel("Label23", Text::DefaultOpenFolder)}), folder})});

    Check17->setChecked(settings.StartInLastFolder());
    ShowOpenFolder();
    connect(Command13, &QPushButton::clicked, this, &StartupTab::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &StartupTab::Command14_Click);
}

void StartupTab::Command13_Click() {
    const QString folder = BrowseForFolder(window(), Tr(Text::DefaultOpenFolder) + '.');
    if (!folder.isEmpty() && IsStorablePath(folder)) SetOpenFolder(folder);
}

void StartupTab::SetOpenFolder(const QString& folder) {
    settings_.SetOpenFolder(folder);
    ShowOpenFolder();
}

void StartupTab::ShowOpenFolder() {
    Label24->setText(settings_.OpenFolder());
    Command14->setEnabled(!Label24->text().isEmpty());
}

}  // namespace tavu
