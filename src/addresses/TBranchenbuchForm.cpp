/*
 * Builds the directory page's controls inside the frame's main panel: a list panel that fills it
 * without margins, a top row and the address grid below. The top row holds an enlarged bold title
 * and the count label, then a stretch that pushes the category and letter labels and the Geo
 * button to the right. The labels start empty and nothing is connected here; the frame fills and
 * connects them.
 */
#include "addresses/TBranchenbuchForm.h"

#include "addresses/AddressGrid.h"
#include "shell/TBaseFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

TBranchenbuchForm::TBranchenbuchForm(TBaseFrame& frame)
{
    auto* mainLayout = new QVBoxLayout(frame.PanelMain());
    mainLayout->setContentsMargins(0, 0, 0, 0);
    PanelList = new QWidget(frame.PanelMain());
    PanelList->setObjectName(QStringLiteral("PanelList"));
    mainLayout->addWidget(PanelList);

    auto* layout = new QVBoxLayout(PanelList);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Unternehmen der regenerativen Energietechnik"), PanelList);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 20 % larger than the label's default font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    top->addWidget(title);
    top->addSpacing(16);
    LabelAdressanzahl = NewLabel(PanelList, "LabelAdressanzahl");
    top->addWidget(LabelAdressanzahl);
    top->addStretch(1);
    LabelBranche = NewLabel(PanelList, "LabelBranche");
    top->addWidget(LabelBranche);
    top->addSpacing(12);
    LabelAnschreiben = NewLabel(PanelList, "LabelAnschreiben");
    top->addWidget(LabelAnschreiben);
    top->addSpacing(12);
    BitBtnGeo = new QPushButton(QStringLiteral("Geo"), PanelList);
    BitBtnGeo->setObjectName(QStringLiteral("BitBtnGeo"));
    BitBtnGeo->setToolTip(QStringLiteral("Die Firmen auf der Landkarte zeigen"));
    top->addWidget(BitBtnGeo);
    layout->addLayout(top);

    StringGridAdressen = NewAddressGrid(PanelList);
    // Stretch 1 lets the grid take all the height the top row leaves.
    layout->addWidget(StringGridAdressen, 1);
}
