// The controls of the main window: where they stand and what they say. What they do is Form1's.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QToolButton>

#include <map>
#include <optional>

#include "platform/files.h"
#include "platform/widgets.h"
#include "services/picture_view.h"
#include "services/text.h"

namespace tavu {

// A menu item is known by the slot of its caption.
using MenuItem = Text;

class MainControls {
public:
    explicit MainControls(QMainWindow& window);

    // From the language in force.
    void SetCaptions();
    void ShowStatus(const QString& location, const QString& type, const QString& pixels,
                    const QString& bytes);
    // In place of a picture: that the folder holds none, or why it could not be read.
    void ShowNoPictures(const QString& folder, const std::optional<FileError>& fault);
    QAction& Item(MenuItem item) const { return *items.at(item); }

    std::array<QMenu*, 3> menu1{};  // File, Selection, Help
    std::map<MenuItem, QAction*> items;

    PictureView* view = Named<PictureView>("View");
    QLabel* no_pictures = Named<QLabel>("NoPictures");
    QToolButton* Command1 = Named<QToolButton>("Command1");  // next picture
    QToolButton* Command2 = Named<QToolButton>("Command2");  // previous picture
    QToolButton* Command3 = Named<QToolButton>("Command3");  // save as
    QToolButton* Command4 = Named<QToolButton>("Command4");  // delete
    QToolButton* Command5 = Named<QToolButton>("Command5");  // turn left
    QToolButton* Command6 = Named<QToolButton>("Command6");  // turn right
    QCheckBox* Check1 = Named<QCheckBox>("Check1");          // the shown picture is selected
    QLabel* Label1 = Named<QLabel>("Label1");
    QComboBox* Combo1 = Named<QComboBox>("Combo1");  // zoom

private:
    struct Button {
        QToolButton* control;
        const char* icon;
        Text tool_tip;
    };
    std::array<Button, 6> Buttons() const;

    void MakeMenus(QMainWindow& window);
    QWidget* MakeSurround();
    QWidget* MakeButtonBar();
    void MakeStatusBar(QMainWindow& window);
    void SetNoPicturesText();

    Text no_pictures_reason_ = Text::NoPictures;
    QString unreadable_folder_;
    std::array<QLabel*, 4> panels_{Named<ElidedLabel>("Panel1"), Named<QLabel>("Panel2"),
                                   Named<QLabel>("Panel3"), Named<QLabel>("Panel4")};
};

}  // namespace tavu
