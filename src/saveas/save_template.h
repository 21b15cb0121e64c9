// Save templates: named recipes for writing a photo again, kept in Templates.dat.
#pragma once

#include <optional>

#include "services/settings.h"

class QComboBox;
class QListWidget;

namespace tavu {

struct SaveTemplate {
    QString TemplateName;
    PictureType TemplateFileType = PictureType::Jpeg;  // or Bitmap
    int JpegQuality = 60;
    bool KeepOriginalSize = true;
    QString TargetWidth;  // in pixels, as typed
    QString TargetHeight;
    bool KeepAspectRatio = true;
    QString FileNameSuffix;
    bool ShowInContextMenu = false;
    bool AskBeforeOverwrite = true;

    bool operator==(const SaveTemplate&) const = default;
};

// Names match in any case. A change returns false when nothing was stored; the store has then told the user.
class Templates {
public:
    explicit Templates(const QString& folder) : path_(folder + "Templates.dat") {}

    // Newest first.
    QList<SaveTemplate> All() const;
    QStringList Names() const;
    QStringList NamesInMenu() const;
    std::optional<SaveTemplate> Find(const QString& name) const;

    bool Add(const SaveTemplate& added);
    bool Change(const QString& name, const SaveTemplate& changed);
    bool Remove(const QString& name);

private:
    QString path_;
};

void LoadTemplateNames(const Templates& templates, QComboBox& list);
void LoadTemplateNames(const Templates& templates, QListWidget& list);

// The templates to choose from for e-mail, after an entry for none, with the default chosen. A default that
// no longer exists is dropped from the settings.
void FillTemplateCombo(const Templates& templates, Settings& settings, QComboBox& list);
// The choice in such a list; empty for none.
QString ChosenTemplateName(const QComboBox& list);

// The label of a slider for the JPEG quality.
QString QualityCaption(int quality);

}  // namespace tavu
