#include "support/scripted_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "support/testing.h"

namespace tavu {
namespace {

template <class Dialog>
bool Is(QWidget& window) {
    return qobject_cast<Dialog*>(&window) != nullptr;
}

}  // namespace

ScriptedUser::ScriptedUser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(2);
}

ScriptedUser::~ScriptedUser() {
    for (const Step& step : steps_) ADD_FAILURE() << "Never shown: " << step.description.toStdString();
}

ScriptedUser& ScriptedUser::Reads(const QString& part, const Glance& look) {
    return Presses(part, QMessageBox::Ok, look);
}

ScriptedUser& ScriptedUser::Answers(const QString& part, Answer answer) {
    if (answer == Answer::Cancel) return Presses(part, QMessageBox::Cancel);
    return Presses(part, answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
}

ScriptedUser& ScriptedUser::Presses(const QString& part, int button, const Glance& look) {
    const auto button_of = [button](QWidget& box) {
        return static_cast<QMessageBox&>(box).button(static_cast<QMessageBox::StandardButton>(button));
    };
    steps_.push_back({"message \"" + part + '"',
                      [=](QWidget& window) {
                          return Is<QMessageBox>(window) && button_of(window) &&
                                 static_cast<QMessageBox&>(window).text().contains(part);
                      },
                      [=](QWidget& box) {
                          if (look) look(box);
                          button_of(box)->click();
                      }});
    return *this;
}

ScriptedUser& ScriptedUser::Types(const QString& text) {
    steps_.push_back({"input box for " + text, Is<QInputDialog>, [text](QWidget& window) {
                          auto& dialog = static_cast<QInputDialog&>(window);
                          dialog.setTextValue(text);
                          text.isEmpty() ? dialog.reject() : dialog.accept();
                      }});
    return *this;
}

ScriptedUser& ScriptedUser::Chooses(const QString& path, const Glance& look) {
    steps_.push_back({"file dialog for " + path, Is<QFileDialog>, [path, look](QWidget& window) {
                          if (look) look(window);
                          auto& dialog = static_cast<QDialog&>(window);
                          dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
                          path.isEmpty() ? dialog.reject() : dialog.accept();
                      }});
    return *this;
}

ScriptedUser& ScriptedUser::In(const QString& window_name, const std::function<void(QWidget&)>& action) {
    steps_.push_back({"window " + window_name,
                      [=](QWidget& window) { return window.objectName() == window_name; }, action});
    return *this;
}

void ScriptedUser::Look() {
    QWidget* const window = QApplication::activeModalWidget();
    if (!window || window == served_) return;
    const auto* box = qobject_cast<QMessageBox*>(window);
    if (box) messages_ << box->text();

    if (!steps_.empty() && steps_.front().fits(*window)) {
        served_ = window;
        // From a timer of its own, so that this one goes on ticking while the action waits in a dialog.
        QTimer::singleShot(0, window, [window, action = steps_.front().action] { action(*window); });
        steps_.pop_front();
    } else if (box || Is<QInputDialog>(*window) || Is<QFileDialog>(*window)) {
        ADD_FAILURE() << "Unexpected dialog: " << (box ? box->text() : window->windowTitle()).toStdString();
        window->close();
    }
}

std::function<void(QWidget&)> Clicks(const char* button) {
    return [button](QWidget& window) { Find<QAbstractButton>(window, button).click(); };
}

}  // namespace tavu
