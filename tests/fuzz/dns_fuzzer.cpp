// The parser of replies to an MX query.
#include "fuzzer.h"
#include "mail/client/dns_message.h"

namespace tavu {

QByteArrayList Seeds() {
    return {
        QByteArray::fromHex("1234 8180 0001 0002 0000 0000  026162 026e6c 00 000f 0001"
                            "c00c 000f 0001 00000000 0006 0014 0161 c00c"
                            "c00c 000f 0001 00000000 0006 000a 0162 c025")};
}

void Fuzz(const QByteArray& input) { ParseMxReply(input, {0x1234, "ab.nl"}); }

}  // namespace tavu
