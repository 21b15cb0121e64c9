// The main window, Form1. Its handlers are split by concern:
//   main_window.cpp   start, end, keys, and which controls can be used
//   pictures.cpp      opening, stepping, turning and deleting
//   menus.cpp         the menu commands
#pragma once

#include "platform/printer.h"
#include "services/app_state.h"
#include "viewer/folder_position.h"
#include "viewer/key_repeats.h"
#include "viewer/launch.h"
#include "viewer/main_window/controls.h"
#include "viewer/picture_cache.h"
#include "viewer/selection.h"
#include "viewer/turning.h"

namespace tavu {

class Form1 : public QMainWindow {
public:
    explicit Form1(AppState& state);

    // Shows the window on what the launch names. False, after a message, when that is no collection.
    bool Form_Load(const Launch& launch);
    std::function<void()> on_unloaded;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // main_window.cpp
    void Wire();
    QString StartFolder() const;
    void Greet();
    void Form_Terminate();
    bool Form_KeyDown(const QKeyEvent& event);
    QAbstractButton* ButtonFor(int key) const;
    void Timer11_Timer();
    void SetControlsForFolder();

    // pictures.cpp
    bool GoTo(const QString& path, bool is_collection);
    void OpenHandedOverFile(const QString& path);
    void Step(Direction direction);
    void Show(const QString& path);
    void Redraw();
    void DecodeNeighbours();
    void Turn(int quarter);
    std::optional<QImage> WholePicture();
    void Command1_Click() { Step(Direction::Forward); }
    void Command2_Click() { Step(Direction::Back); }
    void Command4_Click();
    void Command5_Click() { Turn(-1); }
    void Command6_Click() { Turn(1); }
    void Combo1_Click();
    void Check1_Click();

    // menus.cpp
    void RunCommand(const std::function<void()>& command);
    void items1_Click(MenuItem item);
    void items2_Click(MenuItem item);
    void items3_Click(MenuItem item);
    void Open();
    void Command3_Click();
    void SaveAs();
    void Edit();
    void Print();
    void SaveScreenshot();
    void ChangeSettings();
    void SelectAll();
    void CopySelection();
    void BundleSelection();

    AppState& state_;
    MainControls controls_{*this};
    FolderPosition position_;
    Direction heading_ = Direction::Forward;
    QString CurrentPicture;  // the file whose pixels are on screen; empty when there is none
    QString collection_;     // the file that the folder was unpacked from, if any

    const PictureCache::SizeRule size_rule_ = [this](QSize picture) {
        return controls_.view->WantedSize(picture);
    };
    PictureCache cache_{size_rule_};
    Turning turning_{std::chrono::milliseconds(250)};
    Selection selection_{state_.installation};
    Printer printer_;

    std::function<void()> after_first_paint_;
    bool remembers_folder_ = false;
    KeyRepeats repeats_;
    QTimer Timer11;  // looks for a file that another process handed over
};

}  // namespace tavu
