#include <QListWidget>

#include "platform/process.h"
#include "platform/safe_file.h"
#include "services/contacts.h"
#include "services/markers.h"
#include "services/settings.h"
#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(Settings, AsDelivered) {
    const Settings settings(TAVU_DEFAULTS_DIR);
    EXPECT_EQ(settings.Language(), "English");
    EXPECT_TRUE(settings.AskBefore().deleting);
    EXPECT_FALSE(settings.StoreTurns());
    EXPECT_EQ(settings.SlideshowSeconds(), "2");
    EXPECT_EQ(settings.MailTemplate(), "");
    for (const Verb verb : kVerbs) EXPECT_TRUE(settings.VerbShown(verb));
}

TEST(Settings, WhatIsTypedComesBackAndOtherColumnsStay) {
    Settings settings(MakeInstallation().InstallPath);
    settings.SetStartInLastFolder(true);
    for (const QString text : {"/home/zoë/写真/", "-1", "!LEEG!", ""}) {
        EXPECT_TRUE(settings.SetLastFolder(text) && settings.SetEditor(PictureType::Gif, text));
        EXPECT_EQ(settings.LastFolder(), text);
        EXPECT_EQ(settings.Editor(PictureType::Gif), text);
    }
    EXPECT_TRUE(settings.StartInLastFolder());

    const SaveAsChoices choices{true, "+31", PictureType::Bitmap, 7, false, 640, 480, false, true, true, 3};
    settings.SetLastSaveAs(choices);
    EXPECT_EQ(settings.LastSaveAs(), choices);
    EXPECT_TRUE(ReadFile(InHome("Tavu app/Settings.dat"))
                    .replace('\3', '|')
                    .contains("|1|+31|1|7|2|640|480|0|1|2|3|"));
    EXPECT_EQ(Settings(InHome("nowhere/")).LastSaveAs(), SaveAsChoices());
}

TEST(Contacts, AnyNameCanBeListedChangedAndRemoved) {
    Contacts contacts(InHome(""));
    const Contact jan{"Jan (work)", "jan@a.example"};
    const Contact nameless{"", "jan@a.example"};
    for (const Contact& contact : {jan, nameless, jan}) contacts.Add(contact);

    QListWidget list;
    LoadContactsIntoList(contacts, list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), "Jan (work) (jan@a.example)");
    EXPECT_EQ((Contact{ContactNamePart(*list.item(0)), ContactAddressPart(*list.item(0))}), jan);

    const Contact changed{"+31 (0)", "-x@b.example"};
    EXPECT_TRUE(contacts.Change(nameless, changed));
    EXPECT_TRUE(contacts.Remove(jan));
    EXPECT_EQ(contacts.All(), (QList<Contact>{changed, jan}));
}

TEST(Installation, AnIncompleteCopyKeepsTheRegisteredFolder) {
    EXPECT_EQ(LocateInstallation().InstallPath, ProgramFolder());
    EXPECT_EQ(RegisteredInstallation().value().InstallPath, ProgramFolder());
    RegisterInstallation(Installation("/elsewhere"));
    EXPECT_EQ(LocateInstallation().ToSendFolder, "/elsewhere/Temp/Mail/ToSend/");
}

TEST(Markers, OnlyTheFirstLineOfMailDatCounts) {
    const Installation installation = MakeInstallation();
    EXPECT_EQ(ReadMailMarker(installation), MailFolderHolder::Nobody);
    WriteFile(installation.TempFolder + "Mail.dat", "SELECTIE\r\n[EOF]\r\n");
    EXPECT_EQ(ReadMailMarker(installation), MailFolderHolder::Selection);
    WriteFile(installation.TempFolder + "Mail.dat", "");
    EXPECT_EQ(ReadMailMarker(installation), MailFolderHolder::Unknown);
}

}  // namespace
}  // namespace tavu
