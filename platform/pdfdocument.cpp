/*
 * Paints a document's pages onto a paged device. paintPages sets the layout, then runs the
 * document's paint callback between the painter's begin and end; writePdf points a QPdfWriter at a
 * file and uses paintPages.
 */
#include "platform/pdfdocument.h"

#include "platform/printhandoff.h"

#include <QFileDevice>
#include <QPainter>
#include <QPdfWriter>

namespace pomiro {

bool paintPages(QPagedPaintDevice &device, const QPageSize &paper, const PdfPages &pages)
{
    const double margin = pages.setup.marginPoints;
    // The layout is set before begin so the first page takes it; the margin is the same on all
    // four sides, in points.
    if (!device.setPageLayout(
            QPageLayout(paper.isValid() ? paper : QPageSize(QPageSize::A4), pages.setup.orientation,
                        QMarginsF(margin, margin, margin, margin), QPageLayout::Point)))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageDocument document(device);
    const bool painted = pages.paint(painter, document);
    // The painter is ended even after a failed paint; success needs both.
    const bool ended = painter.end();
    return painted && ended;
}

std::optional<QPageSize> writePdf(QFileDevice &out, const QPageSize &paper, const PdfPages &pages)
{
    if (!out.isOpen() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    QPdfWriter writer(&out);
    // At 1200 dots per inch, pixelsPerPoint is 1200 / 72 ≈ 16.7.
    writer.setResolution(PageDocument::kDotsPerInch);
    writer.setTitle(pages.setup.title);
    writer.setCreator(kPrintJobTitle);
    if (!paintPages(writer, paper, pages) || !out.flush() || out.error() != QFileDevice::NoError)
        return std::nullopt;
    return writer.pageLayout().pageSize();
}

} // namespace pomiro
