// What each fuzzer defines.
#pragma once

#include <QByteArrayList>

namespace tavu {

// Sound inputs to start from.
QByteArrayList Seeds();

// May refuse the input in its ordinary way; anything else, an escaping exception too, is a finding.
void Fuzz(const QByteArray& input);

// For readers that want a file: the input as one, until the next call.
QString AsFile(const QByteArray& input);

}  // namespace tavu
