#include "companions/job_queue.h"

#include <sys/file.h>

#include <list>

#include "platform/descriptor.h"
#include "platform/safe_file.h"
#include "support/renames.h"
#include "support/testing.h"

namespace tavu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Queue : testing::Test {
    const QString folder = InHome("queue/");
    JobQueue queue{folder};
};

TEST_F(Queue, JobsAreTwoLinesAndAreTakenInNameOrder) {
    for (const char* photo : {"/p/b.gif", "/p/a.jpg", "/p/a.bmp"}) queue.Add({"Small", photo});
    EXPECT_THAT(ListFiles(folder), ElementsAre("a.tmp", "a_1.tmp", "b.tmp"));
    EXPECT_EQ(ReadFile(folder + "a_1.tmp"), "Small\r\n/p/a.bmp\r\n");
    WriteFile(folder + "0 is no job.tmp", "Small\r\n/p/cut o");

    for (const char* photo : {"/p/a.jpg", "/p/a.bmp", "/p/b.gif"})
        EXPECT_EQ(queue.Take().value().photo, photo);
    EXPECT_FALSE(queue.Take());
    EXPECT_THAT(ListFiles(folder), IsEmpty());
}

TEST_F(Queue, AnyNameComesBackWhole) {
    const QueuedJob jobs[] = {{"Small\r\n/p/other.jpg", "/p/a.jpg"},
                              {"Small\r", "/p/a\r\nb\n.jpg\n"},
                              {"Größe \\n", "/写真/no extension"},
                              {"", "/p/" + QString(251, 'x') + ".jpg"}};
    for (const QueuedJob& job : jobs) {
        ASSERT_TRUE(queue.Add(job) && queue.Add(job));
        EXPECT_EQ(queue.Take(), job);
        EXPECT_EQ(queue.Take(), job);
    }
}

// Without a no-replace rename a job's name is claimed first (files.h). The claim of a Template that was
// stopped there is no job and goes; one that a Template still holds waits for its job.
TEST_F(Queue, AClaimIsNoJob) {
    ChildProcess stopped([&] {
        const RenameHooked exfat(
            [](const char*, const char*, bool no_replace) -> std::optional<int> {
                if (!no_replace) std::_Exit(0);
                errno = EINVAL;
                return -1;
            },
            true);
        queue.Add({"Small", "/p/a.jpg"});
    });
    ASSERT_EQ(stopped.Wait(), 0);
    WriteFile(folder + "b.tmp", "");
    const Descriptor held(open(qPrintable(folder + "b.tmp"), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(held.Number(), LOCK_EX), 0);
    ASSERT_TRUE(IsClaim(folder + "a.tmp"));

    EXPECT_FALSE(queue.Take());
    EXPECT_FALSE(NameIsTaken(folder + "a.tmp"));
    EXPECT_TRUE(IsClaim(folder + "b.tmp"));
}

TEST_F(Queue, AJobThatCannotBeDeletedRunsOnce) {
    queue.Add({"Small", "/p/a.jpg"});
    chmod(qPrintable(folder + "a.tmp"), 0444);
    EXPECT_TRUE(queue.Take());
    EXPECT_FALSE(queue.Take());
    EXPECT_TRUE(queue.Retire());
}

TEST_F(Queue, AJobQueuedAsTheWorkerEndsKeepsItAtWork) {
    ASSERT_TRUE(queue.BecomeWorker());
    ASSERT_FALSE(queue.Take());
    JobQueue latecomer(folder);
    latecomer.Add({"Small", "/p/a.jpg"});
    ASSERT_FALSE(latecomer.BecomeWorker());

    EXPECT_FALSE(queue.Retire());
    EXPECT_FALSE(latecomer.BecomeWorker());
    EXPECT_TRUE(queue.Take());
    EXPECT_TRUE(queue.Retire());
    EXPECT_TRUE(latecomer.BecomeWorker());
}

TEST_F(Queue, AnAbandonedWorkerDropsEveryJobThatWaitedForIt) {
    queue.Add({"Small", "/p/a.jpg"});
    ASSERT_TRUE(queue.BecomeWorker());
    JobQueue latecomer(folder);
    latecomer.Add({"Small", "/p/b.jpg"});
    ASSERT_FALSE(latecomer.BecomeWorker());

    queue.Abandon();
    EXPECT_THAT(ListFiles(folder), IsEmpty());
    EXPECT_TRUE(latecomer.BecomeWorker());
    EXPECT_FALSE(latecomer.Take());
}

// These workers end as soon as the queue is empty, so the place changes hands all the time.
TEST_F(Queue, RacingProcessesServeEveryJobExactlyOnce) {
    constexpr int kProcesses = 6;
    constexpr int kJobsEach = 60;
    const QString served = InHome("served/");
    const auto start = [&](const QString& number) {
        JobQueue own(folder);
        own.Add({number, "/p/same name.jpg"});
        if (!own.BecomeWorker()) return;
        do {
            while (const auto job = own.Take()) {
                if (!SafeFile(served + "new", {.flush_new_file = false}).CommitIfAbsent(job->template_name))
                    _exit(1);
            }
        } while (!own.Retire());
    };
    std::list<ChildProcess> processes;
    for (int process = 0; process < kProcesses; ++process) {
        processes.emplace_back([&] {
            for (int i = 0; i < kJobsEach; ++i) start(QString::number(process * kJobsEach + i));
        });
    }
    for (ChildProcess& process : processes) EXPECT_EQ(process.Wait(), 0);
    EXPECT_EQ(ListFiles(served).size(), kProcesses * kJobsEach);
    EXPECT_THAT(ListFiles(folder), IsEmpty());
}

}  // namespace
}  // namespace tavu
