#include "install/link_test_panel.h"

#include <QFormLayout>
#include <QPushButton>

#include "platform/desktop_entry.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

struct SpecialFolder {
    int number;
    const char* caption;
    const char* keyword;
};
constexpr SpecialFolder kSpecialFolders[] = {{0, "Desktop", "DESKTOP"},
                                             {2, "Programs", "STARTMENU\\PROGRAMMA'S"},
                                             {5, "Documents", "MIJN DOCUMENTEN"},
                                             {8, "Recent", "RECENT"},
                                             {39, "Pictures", "MIJN AFBEELDINGEN"}};

}  // namespace

std::optional<QString> GetSpecialFolderPath(int folder_number) {
    for (const SpecialFolder& folder : kSpecialFolders) {
        if (folder.number != folder_number) continue;
        if (QString path = GetSystemPath(folder.keyword); !path.isEmpty()) return path;
    }
    return std::nullopt;
}

frmTestSLnk::frmTestSLnk() {
    setObjectName("frmTestSLnk");
    setWindowTitle("Tests the IShellLink Typelib Interface.");
    for (const SpecialFolder& folder : kSpecialFolders) folders_->addItem(folder.caption, folder.number);

    auto* form = new QFormLayout(this);
    const std::pair<const char*, QWidget*> rows[] = {{"Special folder:", folders_},
                                                     {"Group:", group_},
                                                     {"Link:", link_},
                                                     {"Target:", target_},
                                                     {"Working folder:", working_folder_},
                                                     {"Arguments:", arguments_},
                                                     {"Icon file:", icon_file_},
                                                     {"Icon index:", icon_index_},
                                                     {"Show command:", show_command_}};
    for (const auto& [caption, control] : rows) form->addRow(caption, control);

    auto* buttons = new QHBoxLayout;
    const auto add_button = [&](const char* name, const char* caption, auto handler) {
        auto* button = Named<QPushButton>(name, caption);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    add_button("CreateGroup", "Create Group", &frmTestSLnk::CreateGroup_Click);
    add_button("CreateLink", "CreateLink", &frmTestSLnk::CreateLink_Click);
    add_button("GetLinkInfo", "GetLinkInfo", &frmTestSLnk::GetLinkInfo_Click);
    add_button("GetSysPath", "GetSysPath", &frmTestSLnk::GetSysPath_Click);
    add_button("Quit", "&Quit", &frmTestSLnk::reject);
    form->addRow(buttons);
}

void frmTestSLnk::CreateGroup_Click() { MakeFolder(group_->text()); }

void frmTestSLnk::CreateLink_Click() {
    CreateShellLink(link_->text(),
                    {target_->text(), working_folder_->text(), arguments_->text(), icon_file_->text(),
                     icon_index_->text().toInt(), show_command_->text().toInt()});
}

void frmTestSLnk::GetLinkInfo_Click() {
    const ShellLink link = GetShellLinkInfo(link_->text()).value_or(ShellLink());
    target_->setText(link.target);
    working_folder_->setText(link.working_folder);
    arguments_->setText(link.arguments);
    icon_file_->setText(link.icon_file);
    icon_index_->setText(QString::number(link.icon_index));
    show_command_->setText(QString::number(link.show_command));
}

void frmTestSLnk::GetSysPath_Click() {
    const auto folder = GetSpecialFolderPath(folders_->currentData().toInt());
    if (!folder) return;
    link_->setText(WithSlash(*folder) + "testlink" + kEntryExtension);
    target_->setText(ProgramPath());
    arguments_->setText("-ARG1 -ARG2");
}

}  // namespace tavu
