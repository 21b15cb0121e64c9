// The tab for the fixed verbs of the context menu, and for the slideshow.
#pragma once

#include <QLineEdit>

#include <set>

#include "services/controls.h"
#include "services/settings.h"

namespace tavu {

class ContextMenuTab : public QWidget {
public:
    explicit ContextMenuTab(Settings& settings);

    std::set<Verb> TickedVerbs() const;
    // Line breaks and tabs in the boxes become spaces, and the user is told. Returns whether any did.
    bool TidyTyped();
    bool Store();

private:
    Settings& settings_;

    std::map<Verb, QCheckBox*> shows_verb_;  // Check11 to Check15
    QCheckBox* Check16 = NewCheck("Check16", Tr(Text::StartManually));
    QLineEdit* Text7 = Named<QLineEdit>("Text7");  // seconds between pictures
};

}  // namespace tavu
