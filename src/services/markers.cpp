#include "services/markers.h"

#include <map>

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "platform/system_paths.h"

namespace tavu {
namespace {

const std::map<MailFolderHolder, QString> kHolderWords{{MailFolderHolder::Selection, "SELECTIE"},
                                                       {MailFolderHolder::Collecting, "BEZIG"},
                                                       {MailFolderHolder::HandedOver, "MAIL"}};

QString MailMarker(const Installation& installation) { return installation.TempFolder + "Mail.dat"; }

}  // namespace

QString FirstStartMarker() { return WithSlash(GetSystemPath("SYSTEM")) + "ptavs.log"; }

bool ReadFirstStartMarker() { return !ReadFirstLine(FirstStartMarker()); }

void WriteFirstStartMarker() { WriteLine(FirstStartMarker(), "ptavs"); }

void DeleteFirstStartMarker() { KillFile(FirstStartMarker()); }

MailFolderHolder ReadMailMarker(const Installation& installation) {
    const auto first_line = ReadFirstLine(MailMarker(installation));
    for (const auto& [holder, word] : kHolderWords) {
        if (first_line == word) return holder;
    }
    return FileExists(MailMarker(installation)) ? MailFolderHolder::Unknown : MailFolderHolder::Nobody;
}

void WriteMailMarker(const Installation& installation, MailFolderHolder holder) {
    WriteLine(MailMarker(installation), kHolderWords.at(holder));
}

void DeleteMailMarker(const Installation& installation) { KillFile(MailMarker(installation)); }

MailFolderHolder MailFolderClaim::OtherHolder() const {
    return lock_.HeldByAnother() ? ReadMailMarker(installation_) : MailFolderHolder::Nobody;
}

bool MailFolderClaim::TryClaim(MailFolderHolder as) {
    const FolderLock turn(installation_.TempFolder);
    const MailFolderHolder other = OtherHolder();
    if (other != MailFolderHolder::Nobody && !(other == as && as == MailFolderHolder::HandedOver))
        return false;
    WriteMailMarker(installation_, as);
    lock_.Share();
    held_ = true;
    return true;
}

void MailFolderClaim::Release() {
    const FolderLock turn(installation_.TempFolder);
    if (!lock_.HeldByAnother()) DeleteMailMarker(installation_);
    lock_.Release();
    held_ = false;
}

}  // namespace tavu
