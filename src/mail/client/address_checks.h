// Judging e-mail addresses and host names by their look.
#pragma once

#include <QString>

namespace tavu {

bool IsDottedAddress(const QString& text);
// A dotted address, or a name whose last label occurs in the fixed list of top-level domains.
bool IsValidDomain(const QString& domain);
// One "@", an ASCII mailbox name before it and a valid domain behind it.
bool IsValidAddress(const QString& address);

// False for a text that would break out of the angle brackets that an address is sent in.
bool FitsInBrackets(const QString& address);

}  // namespace tavu
