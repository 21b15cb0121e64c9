// A server program that a test starts, and that ends with the test.
#pragma once

#include <QProcess>

namespace tavu {

// The one that Debian's python3-* packages are installed for.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

class Peer {
public:
    Peer(const QString& program, const QStringList& arguments);
    ~Peer();

    // Waits for the next line that the program prints.
    QString ReadLine();

private:
    QProcess process_;
};

}  // namespace tavu
