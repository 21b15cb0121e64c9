#include "companions/template_window.h"

#include <QDialog>
#include <QEventLoop>
#include <QFormLayout>
#include <QTimer>

#include "companions/template_batch.h"
#include "platform/paths.h"
#include "platform/widgets.h"
#include "saveas/apply_template.h"
#include "services/controls.h"
#include "services/progress_bar.h"

namespace tavu {
namespace {

constexpr std::chrono::milliseconds kTick{350};
constexpr int kIdleTicksToEnd = 3;
constexpr int kMostJobsWithoutWindow = 3;

class Form1 : public QDialog {
public:
    Form1(const Installation& installation, JobQueue& queue) : queue_(queue), batch_(installation, queue) {
        setObjectName("Form1");
        setWindowTitle("Tavu - " + Tr(Text::ApplyTemplateTitle));
        LayOut();
        connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    }

    // What was not written, and why.
    JobOutcome Run() {
        // The first tick comes late on purpose: by then the photos that were chosen together are all queued.
        Timer2->start(kTick);
        working_.exec();
        return batch_.Outcome();
    }

    // Escape, or the window's close button. The window stays until the work has stopped.
    void reject() override { progress_.CancelRequest = std::max(progress_.CancelRequest, Cancel::Pressed); }

private:
    void LayOut() {
        PicProg1->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
        auto* layout = new QFormLayout(this);
        layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        layout->addRow(Label2, Label3);
        layout->addRow(Label4, Label1);
        layout->addRow(PicProg1);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Timer2_Timer() {
        if (TemplateBusy()) return;
        ++idle_ticks_;
        while (const auto job = queue_.Take()) {
            idle_ticks_ = 0;
            // The jobs of a stopped run are dropped, or a later run would surprise the user with them.
            if (!progress_.ShouldStop(Text::StopProcessingQuestion)) Work(*job);
        }
        if (idle_ticks_ > 0) progress_.CancelRequest = Cancel::None;
        if (idle_ticks_ < kIdleTicksToEnd || !queue_.Retire()) return;
        Timer2->stop();
        working_.quit();
    }

    void Work(const QueuedJob& job) {
        const int left = static_cast<int>(queue_.Waiting().size()) + 1;
        Label3->setText(job.template_name);
        Label1->setText(GetFileName(job.photo));
        if (left > kMostJobsWithoutWindow) show();

        batch_.Run(job);
        state_.ProgressMaximum = state_.ProgressValue + left;
        ++state_.ProgressValue;
        ShowProgress(state_, *PicProg1);
    }

    QLabel* Label2 = NewLabel("Label2", Text::Template);
    ElidedLabel* Label3 = Named<ElidedLabel>("Label3");  // the template's name
    QLabel* Label4 = NewLabel("Label4", Text::Photo);
    ElidedLabel* Label1 = Named<ElidedLabel>("Label1");  // the photo's name
    ProgressBar* PicProg1 = Named<ProgressBar>("PicProg1");
    QTimer* Timer2 = Named<QTimer>("Timer2", this);  // looks at the queue

    JobQueue& queue_;
    TemplateBatch batch_;
    QEventLoop working_;
    Progress progress_;
    ProgressState state_;
    int idle_ticks_ = 0;
};

}  // namespace

bool WorkOffQueue(const Installation& installation, JobQueue& queue) {
    const JobOutcome outcome = Form1(installation, queue).Run();
    ReportFailures(outcome);
    return outcome.failed.isEmpty() && outcome.unreadable.isEmpty();
}

}  // namespace tavu
