// The real main window in the test's own process, on a folder of three photos.
#pragma once

#include <QTest>

#include "picture/decoder.h"
#include "platform/paths.h"
#include "platform/safe_file.h"
#include "services/language.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "viewer/main_window/main_window.h"

namespace tavu {

class Viewer : public testing::Test {
protected:
    Viewer() { WriteFirstStartMarker(); }

    void Start(const Launch& launch) {
        window.emplace(state);
        ASSERT_TRUE(window->Form_Load(launch));
        ASSERT_TRUE(WaitUntil(
            [&] { return !Panel(1).isEmpty() || Find<QLabel>(*window, "NoPictures").isVisible(); }));
    }
    void StartOn(const QString& photo) { Start({Switch::Open, photo}); }

    void Press(Qt::Key key) { QTest::keyClick(&*window, key); }
    QString Panel(int number) const {
        return Find<QLabel>(*window, qPrintable(QString("Panel%1").arg(number))).text();
    }
    bool IsEnabled(const char* control) const { return Find<QWidget>(*window, control).isEnabled(); }
    QAction& Item(Text caption) const {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == Tr(caption)) return *action;
        }
        throw std::logic_error("No such menu item");
    }
    void Choose(Text caption) {
        ASSERT_TRUE(Item(caption).isEnabled());
        Item(caption).trigger();
    }
    void HandOver(const QString& path) const { WriteLine(at.TempFolder + "Dbklik.dat", path); }
    static bool HasSize(const QString& photo, QSize size) { return PictureDecoder(photo).TrueSize() == size; }

    const Installation at = MakeInstallation();
    AppState state{at};
    const QString a = WritePicture(InHome("p/img2.jpg"), QSize(64, 48));
    const QString b = WritePicture(InHome("p/IMG10.bmp"), QSize(80, 40));
    const QString c = WritePicture(InHome("p/img11.gif"), QSize(30, 20));
    ScriptedUser user;
    std::optional<Form1> window;
};

}  // namespace tavu
