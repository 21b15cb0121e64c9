// The frame of the template tab that shows one template and lets the user type another.
#pragma once

#include <QLineEdit>
#include <QSlider>

#include "saveas/save_template.h"
#include "services/controls.h"

namespace tavu {

class TemplateDetails : public QGroupBox {
public:
    TemplateDetails();

    void Show(const SaveTemplate& shown);
    SaveTemplate Typed() const;
    // Line breaks and tabs in the boxes become spaces, and the user is told. Returns whether any did.
    bool TidyTyped();

private:
    void LayOut();
    // Brings the enabled states and the quality's label in line with the choices.
    void Refresh();

    void Option1_Click() { Slider1->setValue(SaveTemplate().JpegQuality); }
    void Option2_Click() { Slider1->setValue(Slider1->maximum()); }

    QLineEdit* Text1 = Named<QLineEdit>("Text1");  // name
    QRadioButton* Option1 = NewOption("Option1", TypeName(PictureType::Jpeg));
    QRadioButton* Option2 = NewOption("Option2", TypeName(PictureType::Bitmap));
    QLabel* Label7 = Named<QLabel>("Label7");
    QSlider* Slider1 = Named<QSlider>("Slider1", Qt::Horizontal);  // quality

    QRadioButton* Option3 = NewOption("Option3", Tr(Text::Unchanged));
    QRadioButton* Option4 = NewOption("Option4", Tr(Text::Custom).toLower());
    QLabel* Label12 = NewLabel("Label12", Text::Width);
    QLineEdit* Text3 = Named<QLineEdit>("Text3");
    QLabel* Label13 = NewLabel("Label13", Text::Height);
    QLineEdit* Text4 = Named<QLineEdit>("Text4");
    QCheckBox* Check10 = NewCheck("Check10", Tr(Text::KeepAspectRatio));

    QLineEdit* Text2 = Named<QLineEdit>("Text2");  // suffix
    QCheckBox* Check8 = NewCheck("Check8", Tr(Text::ShowInContextMenu));
    QCheckBox* Check9 = NewCheck("Check9", Tr(Text::AskBeforeOverwrite));
};

}  // namespace tavu
