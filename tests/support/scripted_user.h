// Stands in for the user at modal windows. The steps are taken in order, each when a new modal window is
// up. A message box, input box or file dialog that no step expects fails the test, as does a step left over.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

#include "platform/dialogs.h"

namespace tavu {

class ScriptedUser {
public:
    ScriptedUser();
    ~ScriptedUser();

    // What the user sees in a window before acting on it.
    using Glance = std::function<void(QWidget&)>;

    // At a message box whose text holds this part.
    ScriptedUser& Reads(const QString& part, const Glance& look = {});
    ScriptedUser& Answers(const QString& part, Answer answer);
    // At an input box or a file dialog; an empty text cancels it.
    ScriptedUser& Types(const QString& text);
    ScriptedUser& Chooses(const QString& path, const Glance& look = {});
    // At the modal window with this object name. Later steps serve the dialogs that the action opens.
    ScriptedUser& In(const QString& window_name, const std::function<void(QWidget&)>& action);

    // The texts of the message boxes so far.
    const QStringList& Messages() const { return messages_; }

private:
    struct Step {
        QString description;
        std::function<bool(QWidget&)> fits;
        std::function<void(QWidget&)> action;
    };

    ScriptedUser& Presses(const QString& part, int button, const Glance& look = {});
    void Look();

    std::deque<Step> steps_;
    QStringList messages_;
    QPointer<QWidget> served_;
    QTimer timer_;
};

// An action for ScriptedUser::In: a click on a button, tick box or option.
std::function<void(QWidget&)> Clicks(const char* button);

}  // namespace tavu
