// Printing a photo through a real print service and its dialog.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "services/language.h"
#include "services/settings.h"
#include "support/print_system.h"
#include "support/scripted_user.h"
#include "support/test_installation.h"
#include "support/test_pictures.h"
#include "support/testing.h"
#include "viewer/picture_commands.h"

namespace tavu {
namespace {

// One page is printed, so the dialog offers no range or set of pages, for a queue or a file alike.
TEST(PrintDialog, OffersNoChoiceOfPages) {
    const Installation at = MakeInstallation();
    Printer printer;
    ScriptedUser user;
    QStringList offered;
    user.In("CommonDialog1", [&](QWidget& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text().contains("Options")) button->click();  // shows the tabs
        }
        for (const QWidget* control : dialog.findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const auto* label = qobject_cast<const QLabel*>(control);
            if (control->isVisibleTo(&dialog) && (button || label))
                offered << (button ? button->text() : label->text()).remove('&');
        }
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(printer.ShowPrintDialog(nullptr, "photo"));
    EXPECT_THAT(offered, testing::Contains("Copies:"));
    for (const QString& text : offered)
        EXPECT_FALSE(text.contains("Page", Qt::CaseInsensitive)) << text.toStdString();
}

class PrintingToAQueue : public testing::Test {
protected:
    void SetUp() override {
        if (const QString why = PrintSystem::Unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
        service.emplace();
        if (!service->Started()) GTEST_SKIP() << "The print service does not start here: " << service->Log();
    }

    // The user presses Print, after what happens meanwhile, and then reads the message with that part.
    bool Print(ScriptedUser& user, const std::function<void()>& meanwhile = {}, const QString& told = {}) {
        user.In("CommonDialog1", [=](QWidget& dialog) {
            if (meanwhile) meanwhile();
            static_cast<QDialog&>(dialog).accept();
        });
        if (!told.isEmpty()) user.Reads(told);
        return PrintPicture(settings, printer, PlainPicture({300, 200}, Qt::red), "photo.jpg", nullptr);
    }

    const Installation at = MakeInstallation();
    Settings settings{at.InstallPath};
    std::optional<PrintSystem> service;
    Printer printer;
};

TEST_F(PrintingToAQueue, APageThatIsTakenArrivesAsADocument) {
    ScriptedUser user;
    EXPECT_TRUE(Print(user));
    ASSERT_TRUE(WaitUntil([&] { return service->Jobs().size() == 1; }));
    EXPECT_TRUE(service->Jobs().front().startsWith("%PDF"));
    EXPECT_THAT(user.Messages(), testing::IsEmpty());
}

TEST_F(PrintingToAQueue, AJobThatIsNotTakenIsToldWithThePrintSystemsReason) {
    const struct {
        const char* what;
        std::function<void(PrintSystem&)> happens;
        QString reason;
    } cases[] = {
        {"refuses jobs", &PrintSystem::RefuseJobs, "server-error-not-accepting-jobs"},
        {"removed", &PrintSystem::RemoveQueue, "client-error-not-found"},
        {"stopped", &PrintSystem::Stop, "server-error-service-unavailable"},
    };
    for (const auto& [what, happens, reason] : cases) {
        service.emplace();
        ASSERT_TRUE(service->Started());
        ScriptedUser user;
        const auto meanwhile = [&] { happens(*service); };
        const bool printed = Print(user, meanwhile, reason);
        EXPECT_FALSE(printed) << what;
        ASSERT_EQ(user.Messages().size(), 1) << what;
        EXPECT_TRUE(user.Messages().front().startsWith(Tr(Text::PrintFailed))) << what;
        EXPECT_THAT(service->Jobs(), testing::IsEmpty()) << what;
    }
}

}  // namespace
}  // namespace tavu
