// Points the environment at an empty home, cut off from the real desktop, and removes it afterwards.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace tavu {

// For the whole test program, made before anything else: a folder of its own that takes the place of the
// system's temporary folder and holds the caches that Qt and fontconfig keep. So nothing that the tests or
// the programs that they start put there outlives the test program, and a home compared before and after
// holds only what Tavu wrote.
class TestProgramFolder {
public:
    TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;
    ~TestProgramFolder();

private:
    QString path_;
};

class ThrowAwayHome {
public:
    ThrowAwayHome();
    ThrowAwayHome(const ThrowAwayHome&) = delete;
    ThrowAwayHome& operator=(const ThrowAwayHome&) = delete;
    ~ThrowAwayHome();

private:
    QString path_;
};

// Removes the folder and all that is below it, whatever bytes their names hold, and follows no link.
// False when something stayed.
bool RemoveTree(const QString& folder);

// Every folder, file and link below a folder, by its whole path, with its bytes, "folder" or where it leads;
// links are not entered.
QMap<QString, QByteArray> ContentsBelow(const QString& folder);

// Whether the work was refused for a link in one of Tavu's places, and said so.
bool RefusedForALink(const std::function<void()>& work);

}  // namespace tavu
