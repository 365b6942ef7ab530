#pragma once
// Running poppler-utils on a PDF a test wrote: page count and sizes (pdfinfo), the words of a
// page with their boxes in millimetres (pdftotext -bbox), a page rendered to a picture (pdftoppm).

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace Poppler {

struct Word {
    QString Text;
    QRectF BoxMm;
};

// Pages of the document (0 when pdfinfo cannot read it).
int PageCount(const QString& pdf);
// Size of a page, millimetres.
QSizeF PageSizeMm(const QString& pdf, int page);
std::vector<Word> WordsOnPage(const QString& pdf, int page);
// The text of the whole document as pdftotext writes it.
QString Text(const QString& pdf);
// A page rendered at `dpi`; a null picture when pdftoppm fails.
QImage RenderPage(const QString& pdf, int page, int dpi);

} // namespace Poppler
