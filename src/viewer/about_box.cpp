#include "viewer/about_box.h"

#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

#include "platform/icons.h"
#include "platform/widgets.h"
#include "services/language.h"
#include "services/product.h"

namespace tavu {
namespace {

LinkLabel* Logo(const char* name, const QString& icon, int size, const QString& address) {
    auto* logo = Named<LinkLabel>(name, QString(), address);
    logo->setPixmap(Icon(icon).pixmap(QSize(size, size), logo->devicePixelRatioF()));
    // The link in words beside it goes to the same page, and takes the keyboard.
    logo->setFocusPolicy(Qt::NoFocus);
    return logo;
}

}  // namespace

void ShowAboutBox(QWidget* parent) {
    QDialog Form8(parent);
    Form8.setObjectName("Form8");
    Form8.setWindowTitle(Tr(Text::AboutTavu));

    auto* Label1 = Named<QLabel>(
        "Label1", "Tavu " + Tr(Text::AboutViewerBy) + " Kestrane. " + Tr(Text::AboutMoreInformation) + ':');
    Label1->setWordWrap(true);
    Label1->setFixedWidth(Form8.fontMetrics().averageCharWidth() * 48);
    auto* Command1 = Named<QPushButton>("Command1", Tr(Text::Ok));
    QObject::connect(Command1, &QPushButton::clicked, &Form8, &QDialog::accept);

    const int gap = Form8.fontMetrics().height();
    auto* layout = new QGridLayout(&Form8);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setHorizontalSpacing(gap);
    layout->addWidget(Logo("Picture1", "tavu", 80, kProductSite), 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Named<LinkLabel>("Label4", kProductSite, kProductSite), 1, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(Named<QLabel>("Label2", Tr(Text::Version) + ": 1.0"), 2, 1, 1, 2);
    layout->setRowMinimumHeight(3, gap);
    layout->addWidget(Logo("Picture2", "maker", 36, kMakerSite), 4, 0, Qt::AlignCenter);
    layout->addWidget(Named<LinkLabel>("Label3", "© Kestrane", kMakerSite), 4, 1, Qt::AlignLeft);
    layout->addWidget(Command1, 4, 2, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Command1->setFocus();
    Form8.exec();
}

}  // namespace tavu
