#include "mail/client/dns_message.h"

#include "support/testing.h"

namespace tavu {
namespace {

const MxQuestion kQuestion{0x1234, "ab.nl"};

QByteArray Mx(char preference, const QByteArray& name) {
    return QByteArray::fromHex("c00c 000f 0001 00000000 00") + static_cast<char>(name.size() + 2) + '\0' +
           preference + name;
}

QByteArray Reply(const QByteArrayList& answers) {
    QByteArray reply = BuildMxQuery(kQuestion).value() + answers.join();
    reply[2] = '\x81';
    reply[7] = static_cast<char>(answers.size());
    return reply;
}

TEST(DnsMessage, QueryIsAStandardOne) {
    EXPECT_EQ(BuildMxQuery(kQuestion),
              QByteArray::fromHex("1234 0100 0001 0000 0000 0000 026162 026e6c 00 000f 0001"));
    EXPECT_FALSE(BuildMxQuery({1, "a..nl"}));
    EXPECT_FALSE(BuildMxQuery({1, QString(64, 'a') + ".nl"}));
}

TEST(DnsMessage, RecordsComeBestFirstWithTheirPointersFollowed) {
    QByteArrayList answers(4, Mx(30, '\x3F' + QByteArray(63, 'x') + '\0'));
    const qsizetype far = Reply(answers).size() + 14;
    ASSERT_GT(far, 255);
    answers << Mx(10, "\1z\xC0\x0C") << Mx(10, QByteArray("\1y\xC1") + static_cast<char>(far));
    const auto answer = ParseMxReply(Reply(answers), kQuestion);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->records.first(2), (QList<MxRecord>{{"z.ab.nl", 10}, {"y.z.ab.nl", 10}}));
}

TEST(DnsMessage, ForeignAndDamagedRepliesAreRefused) {
    const QByteArray good = Reply({Mx(10, "\1z\xC0\x0C")});
    ASSERT_TRUE(ParseMxReply(good, {0x1234, "AB.nl"}));
    EXPECT_FALSE(ParseMxReply(good, {0x1235, "ab.nl"}));
    EXPECT_FALSE(ParseMxReply(good, {0x1234, "ac.nl"}));
    EXPECT_FALSE(ParseMxReply(BuildMxQuery(kQuestion).value(), kQuestion));
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_FALSE(ParseMxReply(good.first(size), kQuestion));
    // The name stands at 0x25: a pointer to itself, a loop through a label, one past the end, a reserved
    // length.
    for (const char* name : {"\xC0\x25", "\1z\xC0\x25", "\xFF\xFF", "\x80\x0C"}) {
        EXPECT_FALSE(ParseMxReply(Reply({Mx(10, name)}), kQuestion));
    }
}

}  // namespace
}  // namespace tavu
