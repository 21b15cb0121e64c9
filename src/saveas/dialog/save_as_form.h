// The Save-As window. The controls are the only state: the preview and every save are made from what they
// say at that moment.
#pragma once

#include <QDialog>
#include <QTimer>

#include "saveas/dialog/rendering.h"
#include "saveas/dialog/save_as_controls.h"
#include "saveas/dialog/saving.h"
#include "saveas/save_as_dialog.h"
#include "saveas/target_size.h"

namespace tavu {

class Form2 : public QDialog, private SaveAsControls {
public:
    Form2(AppState& state, const SaveAsSubject& subject, QWidget* parent);

    void done(int result) override;

private:
    void Form_Load(bool screenshot);
    void Wire();
    void OnChosen(QAbstractButton* option, void (Form2::*handler)());

    void Restore(const SaveAsChoices& choices);
    SaveAsChoices Choices() const;
    void ShowValues(const SaveTemplate& values);
    SaveTemplate Recipe() const;
    TypedSize SizeInBoxes() const { return {Text1->text(), Text2->text()}; }

    void Option1_Click() { FileTypeChosen(); }  // BMP
    void Option2_Click() { FileTypeChosen(); }  // JPEG
    void Option3_Click();                       // own size
    void Option4_Click() { Refresh(); }         // typed size
    void Option5_Click();                       // template
    void Option6_Click() { Refresh(); }         // by hand, with the values that a template left
    void Combo2_Click();                        // another template
    void Slider1_Scroll();                      // quality
    void Check1_Click();                        // keep the aspect ratio
    void Check2_Click() { Refresh(); }          // whole folder
    void Combo1_Click();                        // zoom
    void Command1_Click();                      // save
    void Command2_Click() { reject(); }         // cancel
    void Timer1_Timer();                        // typing has paused

    void FileTypeChosen();
    void ShowOwnSize();
    void ShowWrittenSize();
    void SizeEdited(const QLineEdit* box);
    void FollowRatio(const QLineEdit* box);
    Saving::Result Save();

    void RenderSoon();
    void StopTimers();
    bool Render();
    void ShowPreview();

    AppState& state_;
    QString CurrentFolder;
    QList<SaveTemplate> templates_;  // as listed in Combo2
    Rendering rendering_;
    bool DialogLoading = false;  // the program, not the user, is setting the controls
    QTimer Timer1;
    QTimer render_timer_;
};

}  // namespace tavu
