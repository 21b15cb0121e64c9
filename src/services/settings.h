// Settings.dat. Every call goes to the file, which other processes change too. A missing key reads as
// empty or off, and a setter writes it. A setter returns false when nothing was stored; the user has then
// been told.
#pragma once

#include "picture/picture_types.h"
#include "recordfile/values.h"

namespace tavu {

struct Confirmations {
    bool deleting = false;
    bool editing = false;
    bool printing = false;
};

// The five fixed verbs of a picture's context menu.
enum class Verb { SaveAs, Open, Wallpaper, Email, Slideshow };
inline constexpr std::array kVerbs{Verb::SaveAs, Verb::Open, Verb::Wallpaper, Verb::Email, Verb::Slideshow};

// What the Save-As dialog was last left with.
struct SaveAsChoices {
    bool use_template = false;
    QString template_name;
    PictureType file_type = PictureType::Jpeg;
    int quality = 60;
    bool keep_size = true;
    int width = 0;
    int height = 0;
    bool keep_ratio = true;
    bool whole_folder = false;
    bool as_collection = false;
    int zoom_index = 1;

    bool operator==(const SaveAsChoices&) const = default;
};

class Settings {
public:
    explicit Settings(const QString& folder) : path_(folder + "Settings.dat") {}

    QString Language() const { return Read(kGeneral, "TAAL").Text(); }
    bool SetLanguage(const QString& name) { return Write(kGeneral, "TAAL", {Literal(name)}); }
    bool StoreTurns() const { return Read(kGeneral, "ROTEEROPSLAAN").IsOne(); }
    bool SetStoreTurns(bool on) { return Write(kGeneral, "ROTEEROPSLAAN", {on}); }
    QString OpenFolder() const { return Read(kGeneral, "OPENEN").Text(); }
    bool SetOpenFolder(const QString& folder) { return Write(kGeneral, "OPENEN", {Literal(folder)}); }

    bool TakenOver(PictureType type) const { return Read(kAssociations, TypeKey(type)).IsOne(); }
    bool SetTakenOver(PictureType type, bool on) { return Write(kAssociations, TypeKey(type), {on}); }
    QString Editor(PictureType type) const { return Read(kEditors, TypeKey(type)).Text(); }
    bool SetEditor(PictureType type, const QString& path) {
        return Write(kEditors, TypeKey(type), {Literal(path)});
    }
    bool VerbShown(Verb verb) const { return Read(kContextMenu, KeyOf(verb)).IsOne(); }
    bool SetVerbShown(Verb verb, bool on) { return Write(kContextMenu, KeyOf(verb), {on}); }

    bool SlideshowManual() const { return Read(kSlideshow, "HANDMATIG").IsOne(); }
    bool SetSlideshowManual(bool on) { return Write(kSlideshow, "HANDMATIG", {on}); }
    // As it was typed.
    QString SlideshowSeconds() const { return Read(kSlideshow, "SECONDEN").Text(); }
    bool SetSlideshowSeconds(const QString& text) { return Write(kSlideshow, "SECONDEN", {Literal(text)}); }

    // Empty means no template.
    QString MailTemplate() const;
    bool SetMailTemplate(const QString& name);
    QString SmtpServer() const { return Read(kEmail, "SMTP").Text(); }
    bool SetSmtpServer(const QString& host) { return Write(kEmail, "SMTP", {Literal(host)}); }
    QString EmailAddress() const { return Read(kEmail, "EMAIL").Text(); }
    bool SetEmailAddress(const QString& address) { return Write(kEmail, "EMAIL", {Literal(address)}); }

    Confirmations AskBefore() const;
    bool SetAskBefore(const Confirmations& ask);

    bool StartInLastFolder() const { return Read(kStartup, kStartup).IsOne(); }
    bool SetStartInLastFolder(bool on) { return Write(kStartup, kStartup, {on}); }
    QString LastFolder() const { return ReadRecord(kStartup, kStartup).Column(3).Text(); }
    bool SetLastFolder(const QString& folder) {
        return Write(kStartup, kStartup, {Value(), Literal(folder)});
    }

    // Values out of range are brought into it.
    SaveAsChoices LastSaveAs() const;
    bool SetLastSaveAs(const SaveAsChoices& choices);

private:
    static constexpr const char* kGeneral = "ALGEMEEN";
    static constexpr const char* kAssociations = "KOPPELING";
    static constexpr const char* kEditors = "BEWERKEN";
    static constexpr const char* kContextMenu = "RECHTERMUISMENU";
    static constexpr const char* kSlideshow = "SLIDESHOW";
    static constexpr const char* kEmail = "EMAIL";
    static constexpr const char* kConfirmation = "BEVESTIGING";
    static constexpr const char* kStartup = "OPSTARTEN";
    static constexpr const char* kSaveAs = "OPSLAANALS";

    static QString KeyOf(Verb verb);
    Record ReadRecord(const char* section, const QString& key) const;
    Value Read(const char* section, const QString& key) const { return ReadRecord(section, key).Column(2); }
    // From column 2 on; an unset value keeps its column.
    bool Write(const char* section, const QString& key, const QList<Value>& values);

    QString path_;
};

}  // namespace tavu
