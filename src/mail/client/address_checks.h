// Judging e-mail addresses and host names by their look.
#pragma once

#include <QString>

namespace tavu {

bool IsDottedAddress(const QString& text);
// A dotted address, or a name whose last label, in its ASCII form, is one of the fixed top-level domains.
bool IsValidDomain(const QString& domain);
// One "@", an ASCII mailbox name before it and a valid domain behind it.
bool IsValidAddress(const QString& address);

// A name of letters of any script in the ASCII form that DNS and mail servers take ("xn--" labels); empty
// when it has none.
QString AsciiDomain(const QString& domain);
// The address with its domain in that form, as it is sent; the address as it is when it has no such form.
QString AsciiAddress(const QString& address);

// False for a text that would break out of the angle brackets that an address is sent in.
bool FitsInBrackets(const QString& address);

}  // namespace tavu
