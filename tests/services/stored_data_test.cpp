#include <QFile>
#include <QListWidget>
#include <QMap>

#include <filesystem>
#include <functional>
#include <list>

#include "platform/desktop_entry.h"
#include "platform/file_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/safe_file.h"
#include "recordfile/lees_schrijf.h"
#include "recordfile/store_error.h"
#include "services/contacts.h"
#include "services/help_page.h"
#include "services/installation.h"
#include "services/markers.h"
#include "services/product.h"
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

// A file of an older build may lack a record, a section or be missing: the setting is then written whole,
// and nothing is told because nothing failed.
TEST(Settings, WhatTheFileLacksIsWrittenWhole) {
    const QString folder = MakeInstallation().InstallPath;
    const QString path = folder + "Settings.dat";
    Settings settings(folder);
    LeesSchrijf store(ProductHeader(), [](const StoreError& error) {
        ADD_FAILURE() << "reported " << int(error.routine) << ',' << int(error.fault);
    });
    store.Match = {"", "SMTP", kEof};
    ASSERT_TRUE(store.VerwijderN(path, "EMAIL", "SSR", "1"));
    ASSERT_TRUE(store.VerwijderN(path, "KOPPELING", "INDEX", "1"));
    ASSERT_TRUE(store.VerwijderN(path, "OPSTARTEN", "INDEX", "1"));

    EXPECT_TRUE(settings.SetSmtpServer("mail.example.nl"));
    EXPECT_TRUE(settings.SetTakenOver(PictureType::Gif, true));
    EXPECT_TRUE(settings.SetLastFolder("/home/anna/"));
    EXPECT_EQ(settings.SmtpServer(), "mail.example.nl");
    EXPECT_TRUE(settings.TakenOver(PictureType::Gif));
    EXPECT_FALSE(settings.TakenOver(PictureType::Jpeg));
    EXPECT_EQ(settings.LastFolder(), "/home/anna/");
    EXPECT_FALSE(settings.StartInLastFolder());
    const QByteArray text = ReadFile(path).replace('\3', '|');
    EXPECT_TRUE(text.contains("[KOPPELING]\r\n99929992|GIF|1|[EOF]\r\n[EOI]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[OPSTARTEN]\r\n99929992|OPSTARTEN||/home/anna/|[EOF]")) << text.toStdString();
    EXPECT_TRUE(text.contains("99929992|SMTP|mail.example.nl|[EOF]")) << text.toStdString();

    KillFile(path);
    EXPECT_TRUE(settings.SetLanguage("Nederlands"));
    EXPECT_EQ(settings.Language(), "Nederlands");
    EXPECT_TRUE(ReadFile(path).startsWith("Tavu "));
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

// A copy that holds Tavu and Mail, such as a build beside an installed Tavu, runs from its own folder. It
// takes the registration, and the launchers along with it, only from a folder that no longer holds both.
TEST(Installation, ASecondCopyLeavesTheRegistrationAndAMovedOneTakesItWithItsLaunchers) {
    const auto complete = [](const QString& folder) {
        for (const char* program : {"Tavu", "Mail"}) WriteFile(folder + program, "");
        return folder;
    };
    const QString installed = complete(InHome("opt/Tavu/"));
    const QString second = complete(InHome("my build/app/"));
    RegisterInstallation(Installation(installed));

    const ShellLink viewer{installed + "Tavu", installed, {}, installed + "Tavu.svg", 0, 5};
    const ShellLink uninstaller{InHome("system/Tavu_uninst"), InHome("system/"), {}, installed + "Tavu.svg"};
    const ShellLink users_own{"/usr/bin/true", InHome("opt/"), "-x", installed + "Tavu-picture.svg"};
    const QString users_file = DesktopFolder() + "mine.desktop";
    for (const QString& folder : {DesktopFolder(), MenuFolder()}) MakeFolderTree(folder);
    ASSERT_TRUE(CreateShellLink(DesktopFolder() + "Tavu.desktop", viewer));
    ASSERT_TRUE(CreateShellLink(MenuFolder() + "Tavu.desktop", viewer));
    ASSERT_TRUE(CreateShellLink(MenuFolder() + "Uninstall Tavu.desktop", uninstaller));
    ASSERT_TRUE(CreateShellLink(users_file, users_own));
    const QByteArray users_bytes = ReadFile(users_file);

    EXPECT_EQ(LocateInstallation(second).InstallPath, second);
    EXPECT_EQ(LocateInstallation(InHome("only viewer/")).InstallPath, installed);
    EXPECT_EQ(RegisteredInstallation().value().InstallPath, installed);
    EXPECT_EQ(GetShellLinkInfo(DesktopFolder() + "Tavu.desktop"), viewer);

    KillFile(installed + "Mail");
    EXPECT_EQ(LocateInstallation(second).InstallPath, second);
    EXPECT_EQ(RegisteredInstallation().value().InstallPath, second);
    const ShellLink moved{second + "Tavu", second, {}, second + "Tavu.svg", 0, 5};
    EXPECT_EQ(GetShellLinkInfo(DesktopFolder() + "Tavu.desktop"), moved);
    EXPECT_EQ(GetShellLinkInfo(MenuFolder() + "Tavu.desktop"), moved);
    EXPECT_EQ(GetShellLinkInfo(MenuFolder() + "Uninstall Tavu.desktop").value().icon_file,
              second + "Tavu.svg");
    EXPECT_EQ(GetShellLinkInfo(MenuFolder() + "Uninstall Tavu.desktop").value().target, uninstaller.target);
    EXPECT_EQ(ReadFile(users_file), users_bytes);
}

// After installation a link may stand in place of a work folder, the help folder or a file of Tavu's. Once a
// program has found its installation, none of its writes follows such a link into the user's folder, and
// each of them fails where the user is told.
TEST(Installation, NoProgramWritesThroughALinkInPlaceOfItsFoldersOrFiles) {
    const QString folder = MakeInstallation().InstallPath;
    ASSERT_TRUE(Contacts(folder).Add({"Bert", "b@x.example"}));
    const QString user = GetFolderOfPath(InHome("photos/a.jpg"));
    const auto user_files = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& name : ListFiles(user)) files[name] = ReadFile(user + name);
        for (const QString& name : ListFolders(user)) files[name + "/"] = {};
        return files;
    };
    struct Road {
        const char* link;                                // below the installation folder
        std::function<bool(const Installation&)> write;  // false for a failure that is told
    };
    const auto told = Succeeds<FileError>;
    // A record file's failure ends the program, after the user was told; here without a box.
    const auto stored = [](const std::function<bool()>& write) {
        ChildProcess child([&] {
            EndSilentlyOnFileErrors();
            if (!write()) std::_Exit(2);
        });
        return child.Wait() == 0;
    };
    const std::list<Road> roads = {
        {"Temp", [](const Installation& at) { return (CreateTempFolders(at), FolderExists(at.MailFolder)); }},
        {"Temp",
         [&](const Installation& at) {
             return told([&] { WriteMailMarker(at, MailFolderHolder::Selection); });
         }},
        {"Temp/Mail", [](const Installation& at) { return MakeFolderTree(at.ToSendFolder); }},
        {"Help", [&](const Installation& at) { return told([&] { WriteHelpPage(at); }); }},
        {"Settings.dat",
         [&](const Installation& at) {
             return stored([&] { return Settings(at.InstallPath).SetLanguage("Nederlands"); });
         }},
        {"Contacts.dat",
         [&](const Installation& at) {
             return stored([&] { return Contacts(at.InstallPath).Add({"Anna", "a@x.example"}); });
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.link);
        std::filesystem::remove_all(user.toStdString());
        ASSERT_TRUE(MakeFolder(user));
        WriteFile(user + "a.jpg", "the user's photo");
        const QString place = folder + road.link;
        // A file's link leads to the user's own copy of it, which Tavu would read as its own.
        const bool file = QString(road.link).endsWith(".dat");
        if (file) CopyFile(place, user + road.link);
        std::filesystem::remove_all(place.toStdString());
        ASSERT_TRUE(QFile::link(file ? user + road.link : WithoutSlash(user), place));
        const auto before = user_files();
        GuardPlaces({});
        const Installation at = LocateInstallation(folder);

        EXPECT_FALSE(road.write(at));
        EXPECT_EQ(user_files(), before);
        EXPECT_TRUE(IsLink(place));
        std::filesystem::remove_all(place.toStdString());
        if (file) CopyFile(user + road.link, place);
        CreateTempFolders(at);
        MakeFolder(at.HelpFolder);
    }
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
