#include "settings/tabs/context_menu_tab.h"

#include "services/context_menu.h"
#include "services/typed_text.h"
#include "settings/tabs/tab_layout.h"

namespace tavu {
namespace {

constexpr std::array kVerbBoxes{std::pair(Verb::SaveAs, "Check12"), std::pair(Verb::Open, "Check13"),
                                std::pair(Verb::Wallpaper, "Check11"), std::pair(Verb::Email, "Check14"),
                                std::pair(Verb::Slideshow, "Check15")};

}  // namespace

ContextMenuTab::ContextMenuTab(Settings& settings) : settings_(settings) {
    QList<QLayout*> verbs;
    for (const auto& [verb, name] : kVerbBoxes) {
        QCheckBox* const box = NewCheck(name, VerbCaption(verb));
        box->setChecked(settings.VerbShown(verb));
        shows_verb_[verb] = box;
        verbs << Row({box});
    }
    Check16->setChecked(settings.SlideshowManual());
    Text7->setText(settings.SlideshowSeconds());
    Text7->setAlignment(Qt::AlignRight);
    Text7->setFixedWidth(fontMetrics().averageCharWidth() * 8);

    QLayout* const seconds = Row({NewLabel("Label19", Text::SecondsBetweenPhotos), Text7,
                                  Named<QLabel>("Label20", Tr(Text::Seconds))});
    LayOutSections(*this, {Section(NewHeading("Label14", Text::ContextMenuItems), verbs),
                           Section(NewHeading("Label18", Text::Slideshow), {Row({Check16}), seconds})});
}

std::set<Verb> ContextMenuTab::TickedVerbs() const {
    std::set<Verb> verbs(kVerbs.begin(), kVerbs.end());
    std::erase_if(verbs, [this](Verb verb) { return !shows_verb_.at(verb)->isChecked(); });
    return verbs;
}

bool ContextMenuTab::TidyTyped() { return TidyTypedTexts({{Text7, Text::SecondsBetweenPhotos}}); }

bool ContextMenuTab::Store() {
    for (const auto& [verb, box] : shows_verb_) {
        if (!settings_.SetVerbShown(verb, box->isChecked())) return false;
    }
    return settings_.SetSlideshowManual(Check16->isChecked()) && settings_.SetSlideshowSeconds(Text7->text());
}

}  // namespace tavu
