// The registry in memory and as text. Keys are whole paths with backslashes; names match in any case.
#pragma once

#include <QStringList>

#include <map>
#include <optional>

namespace tavu {

class RegistryTree {
public:
    // Lines that make no sense are passed over, so that a slip in an editor costs only that line.
    static RegistryTree Parse(const QByteArray& text);
    QByteArray Serialize() const;

    bool HasKey(const QString& key) const;
    QStringList SubKeys(const QString& key) const;
    // Only what lies below the key.
    RegistryTree Branch(const QString& key) const;
    // The empty name is the key's default value.
    std::optional<QString> Value(const QString& key, const QString& name = {}) const;

    // With every missing parent.
    void CreateKey(const QString& key);
    // These three return false, and change nothing, when the key or the value is not there.
    bool SetValue(const QString& key, const QString& name, const QString& value);
    bool DeleteValue(const QString& key, const QString& name);
    bool DeleteKey(const QString& key);  // with all below it

    bool operator==(const RegistryTree&) const = default;

private:
    struct AnyCase {
        bool operator()(const QString& a, const QString& b) const {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }
    };
    using Values = std::map<QString, QString, AnyCase>;

    std::map<QString, Values, AnyCase> keys_;
};

}  // namespace tavu
