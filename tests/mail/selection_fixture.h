// A running selection of three photos, and the steps that a user takes with it.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "mail/selection_jobs.h"
#include "platform/file_list.h"
#include "platform/safe_file.h"
#include "saveas/unpacking.h"
#include "services/markers.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"

namespace tavu {

using Files = QMap<QString, QByteArray>;
using Action = std::function<void(QWidget&)>;

inline Files FilesIn(const QString& folder) {
    Files files;
    for (const QString& name : ListFiles(folder)) files[name] = ReadFile(folder + name);
    return files;
}

inline Files FilesInCollection(const QString& path) {
    Progress unseen;
    ExtractCollectionFile(Collection(path), InHome("unpacked/"), unseen);
    return FilesIn(InHome("unpacked/"));
}

enum Choice { kAsTheyAre = 0, kScaled = 1, kAsCollection = 2 };

// In the options window. The template is the delivered one: JPEG within 800x600, suffix "_web".
inline Action Chooses(int choices) {
    return [choices](QWidget& window) {
        Find<QComboBox>(window, "Combo1").setCurrentIndex((choices & kScaled) != 0 ? 1 : 0);
        Find<QRadioButton>(window, (choices & kAsCollection) != 0 ? "Option2" : "Option1").click();
        Find<QPushButton>(window, "Command1").click();
    };
}

struct SelectionFixture : testing::Test {
    SelectionFixture() {
        for (const char* name : {"a;1.jpg", "b.bmp", "写真.gif"})
            WritePicture(at.MailFolder + name, {1000, 500});
        photos = FilesIn(at.MailFolder);
        WriteMailMarker(at, MailFolderHolder::Selection);
        WritePicture(at.ToSendFolder + "left over.jpg");
        state.settings.SetSmtpServer("127.0.0.1");
        state.settings.SetEmailAddress("anna@example.nl");
    }

    // However a job ends, it leaves the selection as it was and nothing in the work folder.
    void Run(SelectionJob::Kind kind, const QString& target = {}) {
        const Files before = FilesIn(at.MailFolder);
        RunSelectionJob(state, {kind, target}, nullptr);
        const bool handed_over = kind == SelectionJob::Kind::EmailHandedOver;
        EXPECT_EQ(FilesIn(at.MailFolder), handed_over ? Files() : before);
        EXPECT_EQ(ReadMailMarker(at), handed_over ? MailFolderHolder::Nobody : MailFolderHolder::Selection);
        EXPECT_THAT(ListFiles(at.ToSendFolder), testing::IsEmpty());
    }

    AppState state{MakeInstallation()};
    const Installation& at = state.installation;
    Files photos;
    const QStringList scaled_names{"a;1_web.jpg", "b_web.jpg", "写真_web.jpg"};
    ScriptedUser user;
};

}  // namespace tavu
