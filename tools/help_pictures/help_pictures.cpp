// Makes the help page's pictures, and the README's, from the real windows, without a display and in a
// throw-away home.
//   help_pictures <resources folder> [language]
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <iostream>

#include "numbered_picture.h"
#include "platform/application.h"
#include "platform/icons.h"
#include "platform/paths.h"
#include "sample_photo.h"
#include "services/contacts.h"
#include "services/context_menu.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "support/throw_away_home.h"
#include "viewer/main_window/main_window.h"

namespace tavu {
namespace {

using enum NumberedPicture::Side;
using Marks = std::vector<NumberedPicture::Mark>;

constexpr QSize kMainWindow(760, 560);

void Click(const QWidget& window, const char* button) { Find<QAbstractButton>(window, button).click(); }

class Tour {
public:
    Tour(const QString& folder, const QString& language)
        : folder_(WithSlash(folder)), state_(MakeInstallation(language)) {
        state_.settings.SetSmtpServer("mail.provider.example");
        state_.settings.SetEmailAddress("anna@provider.example");
        state_.settings.SetEditor(PictureType::Jpeg, "/usr/bin/editor");
        state_.settings.SetOpenFolder("~/Pictures");
        state_.EditorByType[PictureType::Bitmap] = "/usr/bin/editor";
        Contacts contacts(state_.installation.InstallPath);
        contacts.Add({"Ben", "ben@family.example"});
        contacts.Add({"Carla", "carla@work.example"});
        WriteFirstStartMarker();

        WritePicture(InHome("Pictures/garden.jpg"));
        window_.Form_Load({Switch::Open, WritePicture(InHome("Pictures/flower.bmp"), Flower())});
        window_.showNormal();
        window_.resize(kMainWindow);
        if (!WaitUntil([&] { return !Find<QLabel>(window_, "Panel1").text().isEmpty(); })) std::abort();
        Find<QLabel>(window_, "Panel1").setText("~/Pictures/flower.bmp");
    }

    void MainWindow() {
        NumberedPicture(window_).Save(folder_ + "screenshot.jpg");
        const QMenuBar& bar = *window_.menuBar();
        Shoot(window_, "main_screen",
              {{bar.actionGeometry(bar.actions().last()), Right},
               {"Panel1"},
               {"Panel3", Below},
               {"Command2", Above},
               {"Command5", Above},
               {"Command3", Above},
               {"Command4", Above},
               {"Command6", Above},
               {"Command1", Above},
               {"Combo1", Right}});
        ShootMenu("menu1(1)", "file_menu", {1, 2, 3, 4, 6, 7, 8, 10, 11, 13}, 1);
        ShootMenu("menu1(3)", "help_menu", {1, 2}, 1);
    }

    void Selecting() {
        ShootMenu("menu1(2)", "selection_menu1", {1}, 1);
        Choose("items2(1)");
        ShootMenu("menu1(2)", "selection_menu2", {2, 4}, 2);
        Click(window_, "Check1");
        ShootMenu("menu1(2)", "selection_menu3", {3, 6, 7, 8}, 5);
        Shoot(Find<QWidget>(window_, "Frame1"), "selection_menu22");

        state_.settings.SetSlideshowManual(true);
        user_.In("Form7", [this](QWidget& show) {
            show.showNormal();
            show.resize(480, 300);
            Shoot(show, "selection_menu32");
            show.close();
        });
        Choose("items1(10)");
        state_.settings.SetSlideshowManual(false);
    }

    void SavingAs() {
        user_.In("Form2", [this](QWidget& dialog) {
            dialog.showNormal();
            dialog.resize(900, 600);
            Shoot(dialog, "save-as_screen",
                  {{"Picture1"},
                   {"StatusBar1"},
                   {"Option5"},
                   {"Option6"},
                   {"Label1"},
                   {"Label5"},
                   {"Label2"},
                   {"Check1"},
                   {"Check2"},
                   {"Label6"},
                   {"Command2", Below},
                   {"Command1", Below},
                   {"Combo1"}});
            dialog.close();
        });
        Choose("items1(2)");
    }

    void SettingsTabs() {
        user_.In("Form3", [this](QWidget& dialog) {
            auto& tabs = Find<QTabWidget>(dialog, "SSTab1");
            const auto shoot_tab = [&](int tab, const char* name, const Marks& marks) {
                tabs.setCurrentIndex(tab);
                Shoot(dialog, name, marks);
            };
            shoot_tab(0, "settings_general",
                      {{"Label1"},
                       {"Command1"},
                       {"Label25", Right},
                       {"Label2"},
                       {"Label3", Right},
                       {"Check1"},
                       {"Combo2"},
                       {"Command5", Above},
                       {"Command6", Above},
                       {"Command3", Below},
                       {"Command4", Below}});
            shoot_tab(1, "settings_template",
                      {{"List1"},
                       {"Text1", Right},
                       {"Text2", Right},
                       {"Check8", Right},
                       {"Check9", Right},
                       {"Command2", Below},
                       {"Command7", Below},
                       {"Command8", Below}});
            shoot_tab(2, "settings_rightmousemenu", {{"Label14"}, {"Check16"}, {"Label19"}});
            shoot_tab(3, "settings_email",
                      {{"Label15"},
                       {"Label16"},
                       {"Label17"},
                       {"List2"},
                       {"Command9", Right},
                       {"Command10", Right},
                       {"Command11", Right}});
            shoot_tab(4, "settings_startup", {{"Check17"}, {"Command13", Below}, {"Command14", Below}});
            tabs.setCurrentIndex(0);
            user_.In("Form10", [this](QWidget& wizard) { Translating(wizard); });
            Click(dialog, "Command1");
            dialog.close();
        });
        Choose("items1(11)");
    }

    void Emailing() {
        user_.In("Form6", [this](QWidget& options) {
            Find<QComboBox>(options, "Combo1").setCurrentIndex(1);
            Shoot(options, "send_e-mail1",
                  {{"Label2"}, {"Combo1"}, {"Command2", Below}, {"Command1", Below}});
            Click(options, "Command1");
        });
        user_.In("Form5", [this](QWidget& compose) {
            Find<QListWidget>(compose, "List1").item(0)->setSelected(true);
            Find<QLineEdit>(compose, "Text2").setText("From the garden");
            Shoot(compose, "send_e-mail2",
                  {{"Text5"},
                   {"Text1"},
                   {"List1", Right},
                   {"Command3", Right},
                   {"Text2"},
                   {"Text3"},
                   {"Text4"},
                   {"Label7"},
                   {"Command2", Below},
                   {"Command1", Below}});
            compose.close();
        });
        Choose("items2(6)");
    }

    // The list is the file manager's own; this one holds the same entries.
    void OpenWithList() {
        QMenu list;
        for (const Verb verb : kVerbs) list.addAction(Icon("tavu"), WithoutMnemonic(VerbCaption(verb)));
        ShootItems(list, "rightmousemenu", {1, 2, 3, 4, 5}, 1);
    }

private:
    void Translating(QWidget& wizard) {
        Find<QLineEdit>(wizard, "Text2").setText("Deutsch");
        Find<QLineEdit>(wizard, "Text1").setText("Anna");
        Shoot(wizard, "translate1",
              {{"Label1"}, {"Label3"}, {"Label2"}, {"Command4", Right}, {"Command1", Below}});
        Click(wizard, "Command4");
        auto& translation = Find<QPlainTextEdit>(wizard, "Text3");
        for (const char* text : {"Ansicht", "Tavu läuft bereits."}) {
            translation.setPlainText(text);
            Click(wizard, "Command3");
        }
        Shoot(wizard, "translate2",
              {{"Label5"},
               {"Text3"},
               {"List1", Right},
               {"Command2", Below},
               {"Command1", Below},
               {"Command3", Below},
               {"Label4"}});
        wizard.close();
    }

    void Choose(const char* menu_item) { Find<QAction>(window_, menu_item).trigger(); }

    void Shoot(QWidget& window, const char* name, const Marks& marks = {}, int first_number = 1) const {
        // Resizing and changing tabs settle in a few rounds of the event loop.
        std::ignore = WaitUntil([] { return false; }, std::chrono::milliseconds(200));
        NumberedPicture(window).Number(marks, first_number).Save(folder_ + "help/" + name + ".jpg");
    }

    void ShootMenu(const char* menu, const char* name, const QList<int>& items, int first_number) {
        ShootItems(Find<QMenu>(window_, menu), name, items, first_number);
    }

    void ShootItems(QMenu& menu, const char* name, const QList<int>& items, int first_number) const {
        menu.popup({});
        Marks marks;
        for (const int item : items) marks.emplace_back(menu.actionGeometry(menu.actions().at(item - 1)));
        Shoot(menu, name, marks, first_number);
        menu.hide();
    }

    QString folder_;
    AppState state_;
    Form1 window_{state_};
    ScriptedUser user_;
};

}  // namespace
}  // namespace tavu

int main(int argc, char** argv) {
    using namespace tavu;
    if (argc < 2) {
        std::cerr << "usage: help_pictures <resources folder> [language]\n";
        return 2;
    }
    const ThrowAwayHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVU_TESTS_DIR "support/offscreen.json");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const Application application(argc, argv);

    Tour tour(application.Arguments().at(0), application.Arguments().value(1, "English"));
    tour.MainWindow();
    tour.SavingAs();
    tour.SettingsTabs();
    tour.Selecting();
    tour.Emailing();
    tour.OpenWithList();
}
