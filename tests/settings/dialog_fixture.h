// The real settings dialog on a delivered installation, worked by the names of its controls.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "settings/settings_dialog.h"
#include "support/file_manager.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {

inline const QString kJpeg = "image/jpeg";
inline const QString kDeliveredTemplate = "Internet & E-mail";

class DialogFixture : public testing::Test {
protected:
    static constexpr const char* kOk = "Command3";
    static constexpr const char* kCancel = "Command4";

    // Opens the dialog, does the work in it, and leaves by this button.
    void Visit(const std::function<void()>& work, const char* button,
               SettingsMode mode = SettingsMode::Full) {
        user.In("Form3", [&](QWidget& dialog) {
            window = &dialog;
            work();
            Clicks(button)(dialog);
        });
        ShowSettingsDialog(state, mode, nullptr);
    }

    QAbstractButton& Button(const char* name) const { return Find<QAbstractButton>(*window, name); }
    QLineEdit& Box(const char* name) const { return Find<QLineEdit>(*window, name); }
    QComboBox& Combo(const char* name) const { return Find<QComboBox>(*window, name); }
    QListWidget& List(const char* name) const { return Find<QListWidget>(*window, name); }
    QString Label(const char* name) const { return Find<QLabel>(*window, name).text(); }
    void Click(const char* name) const { Button(name).click(); }

    // With a star before the selected one.
    QStringList Entries(const char* list) const {
        QStringList entries;
        for (int row = 0; row < List(list).count(); ++row) {
            const QListWidgetItem& entry = *List(list).item(row);
            entries << (entry.isSelected() ? "*" : "") + entry.text();
        }
        return entries;
    }

    const QString album = InstallOtherProgram("album");
    AppState state{MakeInstallation()};
    const QString folder = state.installation.InstallPath;
    // A file manager hides the verbs of a program that is not there.
    const FakeProgram viewer{folder + "Tavu"};
    const FakeProgram mail{folder + "Mail"};
    const FakeProgram template_program{folder + "Template"};
    ScriptedUser user;
    QWidget* window = nullptr;
};

}  // namespace tavu
