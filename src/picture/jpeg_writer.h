// Writing baseline JPEG. Every failure throws JpegError.
#pragma once

#include <QByteArray>

#include <stdexcept>

#include "picture/dib_section.h"

namespace tavu {

class JpegError : public std::runtime_error {
public:
    static constexpr int kNumber = 26001;

    // The result number is the JPEG library's.
    JpegError(const std::string& what_failed, int result);
    // The program and the module in which it happened.
    static QString Source();
};

// The quality runs from 1 to 100.
QByteArray EncodeJpeg(const cDIBSection& picture, int quality);

// A file that is replaced keeps its times and mode, and stays as it was after a failure. Returns true.
bool SaveDibAsJpeg(const cDIBSection& picture, const QString& path, int quality);

}  // namespace tavu
