// The controls of the Save-As dialog: their captions, their places, and which of them can be used when.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>

#include <array>

#include "services/picture_view.h"

namespace tavu {

class SaveAsControls {
public:
    explicit SaveAsControls(QWidget& dialog);

    // Brings the enabled states and the quality's label in line with the choices.
    void Refresh() const;
    void ShowStatus(const QString& type, const QString& size, const QString& file_size) const;

    PictureView* view;
    QComboBox* Combo1;  // zoom

    QRadioButton* Option5;  // values from a template
    QComboBox* Combo2;      // the template
    QRadioButton* Option6;  // values by hand

    QRadioButton* Option1;  // BMP
    QRadioButton* Option2;  // JPEG
    QSlider* Slider1;       // quality

    QRadioButton* Option3;  // the picture's own size
    QRadioButton* Option4;  // a typed size
    QLineEdit* Text1;       // width
    QLineEdit* Text2;       // height
    QCheckBox* Check1;      // keep the aspect ratio

    QCheckBox* Check2;      // the whole folder
    QRadioButton* Option7;  // as separate files
    QRadioButton* Option8;  // as one collection

    QPushButton* Command1;  // save
    QPushButton* Command2;  // cancel

private:
    QGroupBox* MakePreview();
    QGroupBox* MakeSettings();
    QWidget* MakeFileType();
    QWidget* MakeResolution();
    QWidget* MakeOutputKind();
    QWidget* MakeButtons();
    QStatusBar* MakeStatusBar();

    QLabel* Label1;  // file type
    QLabel* Label2;  // resolution
    QLabel* Label3;  // width
    QLabel* Label4;  // height
    QLabel* Label5;  // quality
    QLabel* Label6;  // output kind
    std::array<QLabel*, 3> panels_{};
};

}  // namespace tavu
