/*
 * Builds the page of a module that is still being prepared. After the base setup it takes the
 * frame's name and description from the MPendingModule record and shows only the main panel. There
 * it centres the module's tool-bar icon above a rich-text notice, with a stretch above and below.
 */
#include "app/TModulePlaceholderFrame.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

TModulePlaceholderFrame::TModulePlaceholderFrame(QWidget* owner, const MPendingModule& module)
    : TBaseFrame(owner)
    , Module(module)
{
    setObjectName(QStringLiteral("ModulePlaceholderFrame"));
}

void TModulePlaceholderFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId,
                                        TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    // The record's strings are read as UTF-8, so names with umlauts keep them.
    SetFrameName(QString::fromUtf8(Module.FrameName));
    SetFrameDescription(QString::fromUtf8(Module.Description));
    ShowPanelMainOnly();

    auto* layout = new QVBoxLayout(PanelMain());
    layout->setContentsMargins(48, 48, 48, 48);
    layout->addStretch(1);
    auto* icon = new QLabel(PanelMain());
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(QLatin1String(Module.Icon))).pixmap(96, 96));
    layout->addWidget(icon);
    auto* note = new QLabel(PanelMain());
    note->setObjectName(QStringLiteral("LabelModulInVorbereitung"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setTextFormat(Qt::RichText);
    // The module name is HTML-escaped because the label renders rich text; a name containing '&'
    // or '<' would otherwise be read as markup.
    note->setText(QStringLiteral("<p style='font-size:16pt'><b>%1</b></p>"
                                 "<p style='font-size:12pt'>Dieses Modul wird zurzeit vorbereitet und "
                                 "steht in einer der nächsten Versionen von Tavrino zur Verfügung.</p>")
                      .arg(QString::fromUtf8(Module.ModuleName).toHtmlEscaped()));
    layout->addWidget(note);
    layout->addStretch(1);
}
