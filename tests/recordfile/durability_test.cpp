#include <QRandomGenerator>

#include <list>
#include <thread>

#include "store_fixture.h"
#include "support/scripted_user.h"

namespace tavu {
namespace {

TEST_F(Store, EightProcessesLoseNoChange) {
    for (int key = 0; key < 8; ++key) Write("S", {"", key, 0, kEof}, "AAN");
    std::list<ChildProcess> writers;
    for (int key = 0; key < 8; ++key) {
        writers.emplace_back([this, key] {
            for (int i = 0; i < 200; ++i) Replace("S", {"", key, kEof}, {"", "", "+1", kEof});
        });
    }
    for (ChildProcess& writer : writers) EXPECT_EQ(writer.Wait(), 0);
    EXPECT_EQ(Read("S", {"2", kEof}), "200|200|200|200|200|200|200|200");
}

TEST_F(Store, AKilledWriterNeverLeavesABrokenFile) {
    const Value padding = Literal(QString(20'000, 'x'));
    Write("S", {"", 0, padding, 0, kEof});
    for (int round = 0; round < 40; ++round) {
        const auto before = StampOf(path);
        ChildProcess writer([this] {
            while (Replace("S", {"", kEof}, {"", "+1", "", "+1", kEof})) {
            }
        });
        while (StampOf(path) == before) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::system()->bounded(3000)));
        writer.Kill();

        const QStringList values = Read("S").split('|');
        ASSERT_EQ(values, (QStringList{values[0], padding.Text(), values[0]}));
    }
}

TEST_F(Store, AFullDiskLeavesNoHalfLine) {
    Write("APPEND", {"", "a", kEof});
    const QByteArray before = ReadFile(path);
    {
        const FullDisk full(before.size() + 10);
        EXPECT_FALSE(Write("APPEND", {"", "a value that does not fit", kEof}));
        EXPECT_FALSE(Replace("APPEND", {"", "a", kEof}, {"", "a value that does not fit", kEof}));
    }
    EXPECT_EQ(Reports(), "18,1 26,1");
    EXPECT_EQ(ReadFile(path), before);
}

TEST(Reporter, YesGoesOn) {
    ScriptedUser user;
    user.Answers("doorgeven : (18,1,53)\n", Answer::Yes);
    LeesSchrijf store;
    store.SData = {"", "a", kEof};
    EXPECT_FALSE(store.SchrijfN(InHome("missing") + "/file.dat", "S", ""));
}

TEST(Reporter, EndsTheProgramWithAFailureStatus) {
    ChildProcess answering_no([] {
        ScriptedUser user;
        user.Answers("(18,4,0)", Answer::No);
        ReportFileError(StoreError(Fault::RecordLength, Routine::SchrijfN));
    });
    // Nobody answers in these two: a box would hang the test.
    ChildProcess hopeless([] { ReportFileError(StoreError(RunTimeError::FileAccess, Routine::VervangN)); });
    ChildProcess silent([] {
        EndSilentlyOnFileErrors();
        ReportFileError(StoreError(Fault::NoMatch, Routine::VervangN));
    });
    for (ChildProcess* child : {&answering_no, &hopeless, &silent}) EXPECT_EQ(child->Wait(), 1);
}

}  // namespace
}  // namespace tavu
