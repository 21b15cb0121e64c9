#include "mail/client/smtp_settings.h"

#include "platform/application_settings.h"
#include "platform/numbers.h"

namespace tavu {
namespace {

constexpr char kApplication[] = "TavuMail";
constexpr char kSection[] = "Settings";

void Parse(const QString& text, QString& value) { value = text; }
void Parse(const QString& text, int& value) { value = Round(Val(text)); }
void Parse(const QString& text, bool& value) {
    value = Val(text) != 0 || text.compare("True", Qt::CaseInsensitive) == 0;
}

template <class Value>
void Read(StoredSetting<Value>& setting) {
    if (const auto text = GetSetting(kApplication, kSection, setting.key)) Parse(*text, setting.value);
}

void ReadAll(auto&... settings) { (Read(settings), ...); }

}  // namespace

SmtpSettings SmtpSettings::Load() {
    SmtpSettings s;
    Read(s.persistent);
    if (!s.persistent.value) return s;
    ReadAll(s.from, s.from_name, s.pop3_host, s.smtp_host, s.smtp_port, s.host_validation,
            s.address_validation, s.connect_timeout, s.message_timeout, s.connect_retry, s.encode_type,
            s.username, s.use_authentication, s.use_pop_authentication, s.max_recipients);
    if (s.max_recipients.value < 1) s.max_recipients = SmtpSettings().max_recipients;
    return s;
}

void SmtpSettings::Save(const char* key, const QString& text) {
    SaveSetting(kApplication, kSection, key, text);
}

QString SmtpSettings::TextOf(const StoredSetting<int>& setting) const {
    // All numbers but one are stored with a place for their sign.
    const bool sign_place = setting.value >= 0 && &setting != &max_recipients;
    return (sign_place ? " " : "") + QString::number(setting.value);
}

}  // namespace tavu
