// A panel for trying the shortcut routines by hand. It lies dormant: Linkor's run is over before any window
// would show.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <optional>

#include "platform/widgets.h"

namespace tavu {

// The special folder of this number, without a slash; nothing when there is none.
std::optional<QString> GetSpecialFolderPath(int folder_number);

class frmTestSLnk : public QDialog {
public:
    frmTestSLnk();

private:
    void CreateGroup_Click();
    void CreateLink_Click();
    void GetLinkInfo_Click();
    void GetSysPath_Click();

    QComboBox* folders_ = Named<QComboBox>("Folders");
    QLineEdit* group_ = Named<QLineEdit>("Group");
    QLineEdit* link_ = Named<QLineEdit>("Link");
    QLineEdit* target_ = Named<QLineEdit>("Target");
    QLineEdit* working_folder_ = Named<QLineEdit>("WorkingFolder");
    QLineEdit* arguments_ = Named<QLineEdit>("Arguments");
    QLineEdit* icon_file_ = Named<QLineEdit>("IconFile");
    QLineEdit* icon_index_ = Named<QLineEdit>("IconIndex", "0");
    QLineEdit* show_command_ = Named<QLineEdit>("ShowCommand", "5");
};

}  // namespace tavu
