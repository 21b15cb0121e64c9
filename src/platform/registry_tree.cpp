#include "platform/registry_tree.h"

namespace tavu {
namespace {

QByteArray Escaped(const QString& text, QByteArrayView also = {}) {
    QByteArray escaped;
    for (const char byte : text.toUtf8()) {
        if (byte == '%' || static_cast<uchar>(byte) < ' ' || also.contains(byte)) {
            escaped += '%' + QByteArray(1, byte).toHex().toUpper();
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

QString Unescaped(const QByteArray& text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text)); }

bool IsBelow(const QString& key, const QString& parent) {
    return key.startsWith(parent + '\\', Qt::CaseInsensitive);
}

}  // namespace

RegistryTree RegistryTree::Parse(const QByteArray& text) {
    RegistryTree tree;
    QString key;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            key = Unescaped(line.sliced(1).chopped(1));
            tree.CreateKey(key);
        } else if (const qsizetype sign = line.indexOf('='); sign > 0) {
            const QByteArray name = line.first(sign);
            tree.SetValue(key, name == "@" ? QString() : Unescaped(name), Unescaped(line.sliced(sign + 1)));
        }
    }
    return tree;
}

QByteArray RegistryTree::Serialize() const {
    QByteArray text;
    for (const auto& [key, values] : keys_) {
        text += '[' + Escaped(key) + "]\n";
        for (const auto& [name, value] : values) {
            text += (name.isEmpty() ? QByteArray("@") : Escaped(name, "=[@")) + '=' + Escaped(value) + '\n';
        }
        if (!values.empty()) text += '\n';
    }
    return text;
}

bool RegistryTree::HasKey(const QString& key) const { return keys_.contains(key); }

QStringList RegistryTree::SubKeys(const QString& key) const {
    QStringList names;
    for (auto it = keys_.lower_bound(key + '\\'); it != keys_.end() && IsBelow(it->first, key); ++it) {
        const QString name = it->first.sliced(key.size() + 1);
        if (!name.contains('\\')) names << name;
    }
    return names;
}

RegistryTree RegistryTree::Branch(const QString& key) const {
    RegistryTree branch = *this;
    std::erase_if(branch.keys_, [&](const auto& entry) { return !IsBelow(entry.first, key); });
    return branch;
}

std::optional<QString> RegistryTree::Value(const QString& key, const QString& name) const {
    const auto found = keys_.find(key);
    if (found == keys_.end() || !found->second.contains(name)) return std::nullopt;
    return found->second.at(name);
}

void RegistryTree::CreateKey(const QString& key) {
    if (!keys_.try_emplace(key).second) return;
    if (const qsizetype last = key.lastIndexOf('\\'); last > 0) CreateKey(key.first(last));
}

bool RegistryTree::SetValue(const QString& key, const QString& name, const QString& value) {
    if (!HasKey(key)) return false;
    keys_[key][name] = value;
    return true;
}

bool RegistryTree::DeleteValue(const QString& key, const QString& name) {
    return HasKey(key) && keys_[key].erase(name) > 0;
}

bool RegistryTree::DeleteKey(const QString& key) {
    std::erase_if(keys_, [&](const auto& entry) { return IsBelow(entry.first, key); });
    return keys_.erase(key) > 0;
}

}  // namespace tavu
