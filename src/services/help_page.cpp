#include "services/help_page.h"

#include <array>

#include "platform/safe_file.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

using enum Text;

enum class Topic { Main = 1, Menus, SaveAs, Settings, Templates, ContextMenu, Email, Translate };
constexpr std::array kTopicTitles{HelpTitleMain, HelpTitleMenus,       HelpTitleSaveAs, HelpTitleSettings,
                                  TabTemplates,  HelpTitleContextMenu, HelpTitleEmail,  HelpTitleTranslate};

QString Title(Topic topic) { return Tr(kTopicTitles.at(static_cast<int>(topic) - 1)); }
QString Anchor(Topic topic) { return QString("onderw%1").arg(static_cast<int>(topic)); }
QString Link(Topic topic) { return "<a href=\"#" + Anchor(topic) + "\">" + Title(topic) + "</a>"; }

// A text that reads on into the name of a topic.
QString See(Text text, Topic topic) { return Tr(text) + " '" + Link(topic) + "'."; }

// The texts of a run of slots.
QStringList Rows(Text first, Text last) {
    QStringList rows;
    for (int slot = static_cast<int>(first); slot <= static_cast<int>(last); ++slot) rows << Tr(Text{slot});
    return rows;
}

// Texts go in as they are: a translator may use markup.
class Page {
public:
    QByteArray Bytes() const { return (lines_.join("\r\n") + "\r\n").toUtf8(); }

    void Lines(const QStringList& lines) { lines_ << lines; }
    void Paragraph(const QString& text) { lines_ << "<p>" + text + "</p>"; }
    void Heading(int size, const QString& text) {
        Paragraph(QString("<b><u><font size = \"%1\">").arg(size) + text + "</font></u></b>");
    }
    void Section(Topic topic) { Heading(5, "<a name=\"" + Anchor(topic) + "\">" + Title(topic) + "</a>"); }
    void Picture(const QString& name) { Paragraph("<img border=\"0\" src=\"Images/" + name + ".jpg\">"); }

    // The numbers are those in the picture above the list.
    void List(const QStringList& rows, int number = 1, const QString& closing_row = {}) {
        lines_ << "<table>";
        for (const QString& row : rows) Row(QString::number(number++) + ". " + row);
        if (!closing_row.isEmpty()) Row(closing_row);
        lines_ << "</table>";
    }

private:
    void Row(const QString& text) { lines_ << "<tr><td><p>" + text + "</p></td></tr>"; }

    QStringList lines_;
};

void Introduction(Page& page) {
    page.Heading(6, Tr(HelpTopics));
    page.Lines({"<table>"});
    for (int topic = 1; topic <= std::ssize(kTopicTitles); ++topic) {
        page.Lines({"<tr><td>" + Link(Topic{topic}) + "</td></tr>"});
    }
    page.Lines({"</table>", "<p></p>"});
    page.Paragraph(Tr(HelpContactWriteTo) + ' ' + kSupportAddress + ' ' + Tr(HelpContactSubject) +
                   " 'Tavu Help' (" + Tr(HelpContactBeforeLink) + " <a href=\"mailto:" + kSupportAddress +
                   "?subject=Tavu Help\">" + Tr(HelpContactLink) + "</a> " + Tr(HelpContactAfterLink) +
                   "). " + Tr(HelpContactBeforeSignature) + ' ' + kSupportSignature + ' ' +
                   Tr(HelpContactAfterSignature));
    page.Paragraph(Tr(HelpIntroduction));
}

void MainWindow(Page& page) {
    page.Section(Topic::Main);
    page.Picture("main_screen");
    const QString path = Tr(HelpMainPath) + " (" + Tr(HelpMainPathFolder) + ": '~/Pictures' " +
                         Tr(HelpMainPathFile) + ": 'flower.bmp').";
    page.List(QStringList{Link(Topic::Menus), path} << Rows(HelpStatusPanels, HelpMainTurnLeft)
                                                    << See(HelpMainSaveAs, Topic::SaveAs)
                                                    << Rows(HelpMainDelete, HelpMainZoom));
}

void Menus(Page& page) {
    page.Section(Topic::Menus);
    page.Picture("file_menu");
    page.List(
        QStringList{Tr(HelpFileOpen), See(HelpFileSaveAs, Topic::SaveAs), See(HelpFileEdit, Topic::Settings)}
        << Rows(HelpFilePrint, HelpFileSlideshow) << See(HelpFileSettings, Topic::Settings)
        << Tr(HelpFileExit));

    page.Picture("selection_menu1");
    page.Paragraph("1. " + See(HelpSelectionStart, Topic::Templates) + ' ' + Tr(HelpSelectionTickInMain) +
                   ' ' + Tr(HelpSelectionTickInSlideshow));
    for (const char* name : {"selection_menu22", "selection_menu32", "selection_menu2"}) page.Picture(name);
    page.List(Rows(HelpSelectionSelectAll, HelpSelectionCancel), 2);
    page.Paragraph({});
    page.Paragraph(Tr(HelpSelectionLeadIn) + ':');
    page.Picture("selection_menu3");
    page.List(Rows(HelpSelectionClear, HelpSelectionCollection), 5);

    page.Picture("help_menu");
    page.List(Rows(HelpMenuTopics, HelpMenuAbout));
}

void SaveAsDialog(Page& page) {
    page.Section(Topic::SaveAs);
    page.Picture("save-as_screen");
    page.List(
        QStringList{Tr(HelpSaveAsPreview), Tr(HelpStatusPanels), See(HelpSaveAsTemplate, Topic::Templates)}
        << Rows(HelpSaveAsCustom, HelpSaveAsZoom));
}

void SettingsDialog(Page& page) {
    page.Section(Topic::Settings);
    page.Picture("settings_general");
    page.List(QStringList{Tr(HelpGeneralLanguage), See(HelpGeneralTranslate, Topic::Translate)}
              << Rows(HelpGeneralMoreLanguages, HelpGeneralCancel));
    page.Picture("settings_rightmousemenu");
    page.List(Rows(HelpContextTabVerbs, HelpContextTabSeconds));
    page.Picture("settings_email");
    page.List(Rows(HelpEmailTabServer, HelpEmailTabAddress)
              << See(HelpEmailTabTemplate, Topic::Templates)
              << Rows(HelpEmailTabContacts, HelpEmailTabDelete));
    page.Picture("settings_startup");
    page.List(Rows(HelpStartupLastFolder, HelpStartupClear));
}

void SaveTemplates(Page& page) {
    page.Section(Topic::Templates);
    page.Paragraph(Tr(HelpTemplatesWhat) + ' ' + Tr(HelpTemplatesWhere));
    page.Picture("settings_template");
    page.List(Rows(HelpTemplatesList, HelpTemplatesAdd), 1, See(HelpTemplatesOtherFields, Topic::SaveAs));
}

void ContextMenu(Page& page) {
    page.Section(Topic::ContextMenu);
    page.Picture("rightmousemenu");
    page.List(Rows(HelpVerbSaveAs, HelpVerbSlideshow));
}

void Email(Page& page) {
    page.Section(Topic::Email);
    page.Paragraph(See(HelpEmailSetUp, Topic::Settings) + ' ' + Tr(HelpEmailFromSelection) + " ('" +
                   Link(Topic::Menus) + "') " + Tr(HelpEmailFromFileManager) + " ('" +
                   Link(Topic::ContextMenu) + "').");
    page.Picture("send_e-mail1");
    page.List(Rows(HelpEmailOptionsKind, HelpEmailOptionsOk));
    page.Picture("send_e-mail2");
    page.List(Rows(HelpComposeSender, HelpComposeSize) << Tr(HelpEmailCancel) << Tr(HelpComposeSend));
}

void Translating(Page& page) {
    page.Section(Topic::Translate);
    page.Picture("translate1");
    page.List(Rows(HelpTranslateFrom, HelpTranslateCancel));
    page.Picture("translate2");
    page.List(Rows(HelpTranslateSource, HelpTranslatePrevious)
              << Tr(HelpTranslateCancel) << Rows(HelpTranslateNext, HelpTranslateCounter));
}

}  // namespace

QString HelpPagePath(const Installation& installation) { return installation.HelpFolder + "tavu_help.htm"; }

void WriteHelpPage(const Installation& installation) {
    Page page;
    page.Lines({"<html>", "<head>", "<meta charset=\"utf-8\">", "<title>Tavu - " + Tr(MenuHelp) + "</title>",
                "</head>", "<body>"});
    for (const auto write : {Introduction, MainWindow, Menus, SaveAsDialog, SettingsDialog, SaveTemplates,
                             ContextMenu, Email, Translating}) {
        write(page);
    }
    page.Paragraph({});
    page.Paragraph(Tr(HelpClosing));
    page.Lines({"</body>", "</html>"});

    MakeFolder(installation.HelpFolder);
    WriteFile(HelpPagePath(installation), page.Bytes());
}

}  // namespace tavu
