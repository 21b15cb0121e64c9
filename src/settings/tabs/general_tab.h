// The first tab: language, file types, confirmations, saving after a turn, and the editors.
#pragma once

#include <QComboBox>

#include <set>

#include "services/app_state.h"
#include "services/controls.h"
#include "services/product.h"

namespace tavu {

class GeneralTab : public QWidget {
public:
    explicit GeneralTab(AppState& state);

    QString ChosenLanguage() const { return ChosenName(*Combo1); }
    std::set<PictureType> TypesToOpen() const;
    // All but the language. The editors are stored as soon as they are chosen.
    bool Store();

private:
    void LayOut();
    void Load();
    PictureType EditedType() const;
    void SetEditor(const QString& path);

    void Command1_Click();
    void Combo2_Click();
    void Command5_Click() { SetEditor({}); }
    void Command6_Click();

    AppState& state_;

    QComboBox* Combo1 = Named<QComboBox>("Combo1");   // language
    QLabel* Label26 = Named<ElidedLabel>("Label26");  // its translator
    QPushButton* Command1 = NewButton("Command1", Text::TranslateTavu);
    QLabel* Label25 = Named<LinkLabel>("Label25", Tr(Text::MoreLanguages), kLanguagesSite);

    std::map<PictureType, QCheckBox*> opens_type_;  // Check2 to Check4
    QCheckBox* Check5 = NewCheck("Check5", Tr(Text::Delete));
    QCheckBox* Check6 = NewCheck("Check6", Tr(Text::Edit));
    QCheckBox* Check7 = NewCheck("Check7", Tr(Text::Print));
    QCheckBox* Check1 = NewCheck("Check1", Tr(Text::SaveTurnedPhotos));

    QComboBox* Combo2 = Named<QComboBox>("Combo2");   // the type whose editor is shown
    QLabel* Label10 = Named<ElidedLabel>("Label10");  // that editor
    QPushButton* Command5 = NewButton("Command5", Text::Clear);
    QPushButton* Command6 = NewButton("Command6", Text::Browse);
};

}  // namespace tavu
