// The properties of the SMTP class that can be kept between runs. The password is not among them.
#pragma once

#include <QString>

namespace tavu {

// Any other number means that nothing is checked.
enum HostValidation { kNoHostCheck = 0, kHostSyntax = 1, kHostAnswersPing = 2, kHostResolves = 3 };
enum AddressValidation { kNoAddressCheck = 0, kAddressSyntax = 1 };

enum Encoding { kMimeEncoding = 0, kUuencoding = 1 };

// One value and the key that it is kept under.
template <class Value>
struct StoredSetting {
    const char* key;
    Value value{};
};

struct SmtpSettings {
    // The defaults, unless the store says that its values count. They are taken unchecked.
    static SmtpSettings Load();

    // Changes the value, and saves it while the settings are persistent.
    template <class Value>
    void Set(StoredSetting<Value>& setting, const Value& value) {
        setting.value = value;
        if (persistent.value) Save(setting.key, TextOf(setting));
    }

    StoredSetting<bool> persistent{"PersistentSettings"};
    StoredSetting<QString> from{"From"};
    StoredSetting<QString> from_name{"FromDisplayName"};
    StoredSetting<QString> pop3_host{"Pop3Host"};
    StoredSetting<QString> smtp_host{"RemoteHost"};
    StoredSetting<int> smtp_port{"RemotePort", 25};
    StoredSetting<int> host_validation{"SMTPHostValidation", kHostResolves};
    StoredSetting<int> address_validation{"EmailValidation", kAddressSyntax};
    StoredSetting<int> connect_timeout{"ConnectTimeout", 40};
    StoredSetting<int> message_timeout{"MessageTimeout", 60};
    StoredSetting<int> connect_retry{"ConnectRetry", 4};
    StoredSetting<int> encode_type{"EncodeType", kMimeEncoding};
    StoredSetting<QString> username{"Username"};
    StoredSetting<bool> use_authentication{"UseAuthentication"};
    StoredSetting<bool> use_pop_authentication{"UsePopAuthentication"};
    StoredSetting<int> max_recipients{"MaxRecipients", 100};

private:
    static void Save(const char* key, const QString& text);
    static QString TextOf(const StoredSetting<QString>& setting) { return setting.value; }
    static QString TextOf(const StoredSetting<bool>& setting) { return setting.value ? "-1" : "0"; }
    QString TextOf(const StoredSetting<int>& setting) const;
};

}  // namespace tavu
