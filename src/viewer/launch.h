// What the command line asks of this process.
#pragma once

#include <QStringList>

#include <optional>

namespace tavu {

enum class Switch {
    None,
    Open,            // /O
    OpenCollection,  // /OV
    SaveAs,          // /OA
    Slideshow,       // /SSS
    Unpack,          // /VU
    UnpackHere,      // /VUH
    Wallpaper,       // /ZOA
    Email,           // /EM
    Print,           // /P
    Template,        // /S, which is meant for the program Template
};

struct Launch {
    Switch purpose = Switch::None;
    QString path;  // absolute

    // The other starts do one thing, without the main window.
    bool IsForViewing() const {
        return purpose == Switch::None || purpose == Switch::Open || purpose == Switch::OpenCollection;
    }
    bool operator==(const Launch&) const = default;
};

// A bare path stands for the switch that opens it. Nothing for one that is missing or of another type.
std::optional<Launch> ParseLaunch(const QStringList& arguments);

}  // namespace tavu
