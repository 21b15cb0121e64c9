// What every program with a window starts with.
#pragma once

#include <QApplication>
#include <QProcessEnvironment>

#include <functional>

namespace tavu {

// Everything after the program's name, whole: Qt does not get to take its own options out.
QStringList ArgumentsOf(int argc, char** argv);

// The windowing system that Qt is asked for, or empty for Qt's own choice. On a Wayland desktop that also
// runs X11 programs, Tavu's windows are X11 windows: that is where their placement, focus and keys are known.
// A choice in QT_QPA_PLATFORM holds.
QString ChosenPlatform(const QProcessEnvironment& environment);

class Application : public QApplication {
public:
    // A program ends when it says so, not when its last window closes.
    Application(int argc, char** argv);

    const QStringList& Arguments() const { return arguments_; }

    // The last stop of an exception that no command handled: the user is told and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QStringList arguments_;
};

// How notify tells the user of such an exception, once the program's texts are known. Until then it shows
// what the exception says.
void TellFailuresWith(std::function<void(const std::exception&)> teller);
// Tells the user as notify does, for a handler of an event that caught the failure itself: an exception may
// not go up through Qt's own delivery of an event, which does not expect one.
void TellCaughtFailure(const std::exception& failure);

// Lets windows repaint and buttons work in the middle of a long job.
void YieldToEventLoop();

// The busy cursor over every window while it lives: for a step that holds the program for longer than a
// moment without a sign of its own. Steps may nest; a message or a file dialog on the way shows the
// ordinary cursor.
class BusyCursor {
public:
    BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor();
};

// Gives standard buttons and dialogs the language of that name ("Nederlands" or "Dutch"), else English.
void UseStandardTexts(const QString& language_name);

}  // namespace tavu
