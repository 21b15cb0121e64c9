#include "mail/client/address_checks.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace tavu {
namespace {

constexpr char kTopLevelDomains[] =
    "AERO BIZ COM COOP EDU GOV INFO INT MIL MUSEUM NAME NET ORG PRO AC AD AE AF AG AI AL AM AN AO AQ AR "
    "AS AT AU AW AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL "
    "CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GD GE GF GG "
    "GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP "
    "KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD MG MH MK ML MM MN MO MP "
    "MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR "
    "PS PT PW PY QA RE RO RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH "
    "TJ TK TM TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT YU ZA ZM ZW";

bool IsAscii(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

bool IsDottedAddress(const QString& text) {
    static const QRegularExpression form(R"(\A(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\z)");
    const QRegularExpressionMatch match = form.match(text);
    const auto part = [&](int number) { return match.captured(number).toInt(); };
    return match.hasMatch() && part(1) < 239 && part(2) < 255 && part(3) < 255 && part(4) < 255;
}

bool IsValidDomain(const QString& domain) {
    const QString name = AsciiDomain(domain.trimmed()).toUpper();
    if (IsDottedAddress(name)) return true;
    const QStringList labels = name.split('.');
    static const QStringList known = QString(kTopLevelDomains).split(' ');
    return labels.size() >= 2 && known.contains(labels.last());
}

bool IsValidAddress(const QString& address) {
    const QStringList parts = address.split('@');
    // A server takes a mailbox name in plain ASCII only, so anything else is refused here, not by it.
    return parts.size() == 2 && IsAscii(parts.first()) && IsValidDomain(parts.last());
}

QString AsciiDomain(const QString& domain) {
    return IsAscii(domain) ? domain : QString::fromLatin1(QUrl::toAce(domain));
}

QString AsciiAddress(const QString& address) {
    const qsizetype at = address.lastIndexOf('@');
    const QString domain = AsciiDomain(address.sliced(at + 1));
    return at < 0 || domain.isEmpty() ? address : address.first(at + 1) + domain;
}

bool FitsInBrackets(const QString& address) {
    static const QRegularExpression forbidden(R"([<>\p{Cc}])");
    return !address.contains(forbidden);
}

}  // namespace tavu
