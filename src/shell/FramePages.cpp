/*
 * Makes a module frame's tab page control fill its main panel and appends named pages to it in
 * call order.
 */
#include "shell/FramePages.h"

#include "platform/MAlignLayout.h"
#include "shell/TBaseFrame.h"

#include <QTabWidget>
#include <QVBoxLayout>

QTabWidget* NewFramePageControl(TBaseFrame& frame, const char* name)
{
    QFrame* main = frame.PanelMain();
    MAlignLayout::SetAlign(main, MAlign::Client);
    frame.PanelLeft()->hide();
    frame.PanelFrameTop()->hide();
    // The main panel's layout stretches the tab widget over the panel, six pixels in from every
    // edge.
    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* pages = new QTabWidget(main);
    pages->setObjectName(QLatin1String(name));
    layout->addWidget(pages);
    return pages;
}

QWidget* AddFramePage(QTabWidget* pages, QWidget* page, const char* name, const QString& caption)
{
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    return page;
}
