#include "services/progress_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/application.h"
#include "platform/widgets.h"
#include "services/language.h"
#include "services/progress_bar.h"

namespace tavu {
namespace {

using namespace std::chrono_literals;

// Drawing a name can take longer than copying its file, and nobody reads more than this.
bool RedrawIsDue(QDeadlineTimer& next_redraw) {
    if (!next_redraw.hasExpired()) return false;
    next_redraw.setRemainingTime(40ms);
    return true;
}

class Form4 : public QDialog, public Progress {
public:
    explicit Form4(QWidget* parent) : QDialog(parent) {
        setObjectName("Form4");
        DisableX();
        auto* layout = new QVBoxLayout(this);
        layout->addStrut(fontMetrics().averageCharWidth() * 64);
        layout->addWidget(Label1);
        layout->addWidget(Label2);
        layout->addWidget(PicProg1);
        layout->addWidget(Command1, 0, Qt::AlignRight);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    }

    void Run(const std::function<void(Progress&)>& job) {
        std::exception_ptr failure;
        QTimer::singleShot(50ms, this, [&] {
            try {
                job(*this);
            } catch (...) {
                failure = std::current_exception();
            }
            accept();
        });
        exec();
        if (failure) std::rethrow_exception(failure);
    }

    void Describe(const QString& text) override { Label1->setText(text); }

    void Begin(qsizetype count) override {
        state_ = {.ProgressMaximum = static_cast<int>(count)};
        ShowProgress(state_, *PicProg1);
    }

    void ShowFile(const QString& name) override {
        if (RedrawIsDue(next_name_)) Label2->setText(name);
        YieldToEventLoop();
    }

    void Step() override {
        if (++state_.ProgressValue >= state_.ProgressMaximum || RedrawIsDue(next_bar_)) {
            ShowProgress(state_, *PicProg1);
        }
        YieldToEventLoop();
    }

    void DisableCancel() override { Command1->setEnabled(false); }

    // Escape
    void reject() override { Command1->click(); }

protected:
    // The window stays until the job has stopped.
    void closeEvent(QCloseEvent* event) override {
        CancelRequest = Cancel::Closing;
        event->ignore();
    }

private:
    void DisableX() { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

    void Command1_Click() {
        if (CancelRequest == Cancel::None) CancelRequest = Cancel::Pressed;
    }

    ElidedLabel* Label1 = Named<ElidedLabel>("Label1");  // what the job does
    ElidedLabel* Label2 = Named<ElidedLabel>("Label2");  // the file at hand
    ProgressBar* PicProg1 = Named<ProgressBar>("PicProg1");
    QPushButton* Command1 = Named<QPushButton>("Command1", Tr(Text::Cancel));

    ProgressState state_;
    QDeadlineTimer next_name_;
    QDeadlineTimer next_bar_;
};

}  // namespace

void RunWithProgress(QWidget* parent, const QString& caption, const QString& description,
                     const std::function<void(Progress&)>& job) {
    Form4 window(parent);
    window.setWindowTitle(caption);
    window.Describe(description);
    window.Run(job);
}

}  // namespace tavu
