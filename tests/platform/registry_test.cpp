#include "platform/registry.h"

#include <list>

#include "support/scripted_user.h"
#include "support/testing.h"

namespace tavu {
namespace {

const QString kKey = R"(HKEY_LOCAL_MACHINE\Software\Kestrane\Tavu)";

TEST(Registry, StoresValuesUnderCreatedKeysInAnyCase) {
    WriteRegistryValue(kKey, "Path", "lost");
    EXPECT_EQ(ReadRegistryValue(kKey, "Path"), "Error");
    CreateRegistryKey(kKey);
    EXPECT_EQ(ReadRegistryValue(kKey, ""), "Error");

    for (const QString name : {"", "@", "[a]=b"}) {
        const QString value = "%41 é\n[HKEY_USERS\\x]\r" + name;
        WriteRegistryValue(kKey, name, value);
        EXPECT_EQ(ReadRegistryValue(kKey.toUpper(), name.toUpper()), value);
    }
    WriteRegistryValue(kKey, "long", QString(254, 'x'));
    EXPECT_EQ(ReadRegistryValue(kKey, "long").size(), 254);
    WriteRegistryValue(kKey, "long", QString(255, 'x'));
    EXPECT_EQ(ReadRegistryValue(kKey, "long"), "Error");

    EXPECT_EQ(DeleteRegistryValue(kKey, "long"), 0);
    EXPECT_NE(DeleteRegistryValue(kKey, "long"), 0);
    EXPECT_EQ(DeleteRegistryKey("other", "Software\\Kestrane", "Tavu"), 99);
    EXPECT_EQ(DeleteRegistryKey("hklm", "Software\\Kestrane", "Tavu"), 0);
    EXPECT_EQ(ReadRegistry().SubKeys("HKEY_LOCAL_MACHINE\\Software"), QStringList{"Kestrane"});
    EXPECT_FALSE(ReadRegistry().HasKey(kKey));
}

TEST(Registry, OnlyAMalformedPathShowsAMessage) {
    ScriptedUser user;
    user.Reads("Incorrect Format:\n\nhkey_users\\x").Reads("Incorrect Format:");
    EXPECT_EQ(ReadRegistryValue("hkey_users\\x", ""), "");
    CreateRegistryKey("HKEY_USERS\\x\\");
    EXPECT_EQ(ReadRegistryValue("HKEY_OTHER\\x", ""), "");
    EXPECT_FALSE(ReadRegistry().HasKey("HKEY_USERS\\x"));
}

TEST(Registry, SimultaneousWritersLoseNothing) {
    std::list<ChildProcess> writers;
    for (int writer = 0; writer < 6; ++writer) {
        writers.emplace_back([writer] {
            for (int i = 0; i < 10; ++i) CreateRegistryKey(kKey + QString("\\%1-%2").arg(writer).arg(i));
        });
    }
    for (ChildProcess& writer : writers) EXPECT_EQ(writer.Wait(), 0);
    EXPECT_EQ(ReadRegistry().SubKeys(kKey).size(), 60);
}

}  // namespace
}  // namespace tavu
