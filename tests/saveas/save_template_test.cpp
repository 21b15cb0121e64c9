#include "saveas/save_template.h"

#include <QComboBox>

#include "support/test_installation.h"
#include "support/testing.h"

namespace tavu {
namespace {

TEST(Templates, AreFoundInAnyCaseAndStoredAsTyped) {
    Templates templates(MakeInstallation().InstallPath);
    const SaveTemplate delivered{
        "Internet & E-mail", PictureType::Jpeg, 75, false, "800", "600", true, "_web", true, true};
    EXPECT_EQ(templates.Find("internet & e-mail"), delivered);
    EXPECT_EQ(templates.Find(""), std::nullopt);

    const SaveTemplate changed{
        .TemplateName = "+31", .TemplateFileType = PictureType::Bitmap, .FileNameSuffix = "-small"};
    EXPECT_TRUE(templates.Add({.TemplateName = "New", .TargetWidth = "5"}));
    EXPECT_TRUE(templates.Change("NEW", changed));
    EXPECT_EQ(templates.All(), (QList<SaveTemplate>{changed, delivered}));
    EXPECT_TRUE(templates.Remove("+31"));
    EXPECT_EQ(templates.Names(), QStringList{delivered.TemplateName});
}

TEST(Templates, ADefaultThatIsGoneBecomesNone) {
    const Installation installation = MakeInstallation();
    Templates templates(installation.InstallPath);
    Settings settings(installation.InstallPath);
    QComboBox list;
    settings.SetMailTemplate("Internet & E-mail");
    FillTemplateCombo(templates, settings, list);
    EXPECT_EQ(ChosenTemplateName(list), "Internet & E-mail");

    templates.Remove("Internet & E-mail");
    FillTemplateCombo(templates, settings, list);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(settings.MailTemplate(), "");
}

}  // namespace
}  // namespace tavu
