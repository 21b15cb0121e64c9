// A store on one file, whose reports are kept as "routine,error".
#pragma once

#include "platform/safe_file.h"
#include "recordfile/lees_schrijf.h"
#include "support/testing.h"

namespace tavu {

class Store : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Reports(), "") << "unexpected reports"; }

    // Since the last call.
    QString Reports() { return std::exchange(reports_, {}).join(' '); }

    bool Write(const char* index, const Values& data, const QString& scramble_flag = "") {
        store.SData = data;
        return store.SchrijfN(path, index, scramble_flag);
    }
    bool Replace(const char* index, const Values& match, const Values& data, const char* mode = "SSR") {
        store.Match = match;
        store.SData = data;
        return store.VervangN(path, index, mode);
    }
    bool Delete(const char* index, const Values& match, const QString& flag, const char* mode = "SSR") {
        store.Match = match;
        return store.VerwijderN(path, index, mode, flag);
    }
    // The results, joined by "|".
    QString Read(const char* index, const Values& match = {}, const char* mode = "SSR",
                 const QString& layout = "EOR", const QString& flag = "more") {
        store.Match = match;
        store.LeesN(path, index, store.LeesArray, mode, "SingleVar", layout, flag);
        EXPECT_TRUE(store.LeesArray.UpToEnd());
        return store.LeesArray.Texts().join('|');
    }

    const QByteArray header = "Tavu                Kestrane            1.0.0" + QByteArray(54, '\x11');
    const QString path = InHome("data/file.dat");
    LeesSchrijf store{{"Tavu", "Kestrane", "1.0.0"}, [this](const StoreError& error) {
                          reports_ << QString("%1,%2").arg(int(error.routine)).arg(int(error.fault));
                      }};

private:
    QStringList reports_;
};

}  // namespace tavu
