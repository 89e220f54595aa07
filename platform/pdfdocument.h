#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <optional>

class QFileDevice;
class QPainter;

namespace pomiro {

// How a document of the program is set up: which way the page is turned, how far from each edge
// of the paper the printable area starts, and the title the spooler shows for it.
struct PdfPageSetup
{
    QPageLayout::Orientation orientation;
    double marginPoints;
    QString title;
};

// The pages being painted: a PDF file's or a printer's, laid out the same way by everything the
// program prints.
class PageDocument
{
public:
    static constexpr double kPointsPerInch = 72.0;
    // A PDF's resolution; a printer keeps its own.
    static constexpr int kDotsPerInch = 1200;

    explicit PageDocument(QPagedPaintDevice &device) : m_device(device) {}

    QPagedPaintDevice &device() { return m_device; }
    // Device pixels per point of the page.
    double pixelsPerPoint() const { return m_device.logicalDpiY() / kPointsPerInch; }

private:
    QPagedPaintDevice &m_device;
};

// The pages of a document: how it is set up, and what paints them with `painter`, active on the
// document's device. The painting answers false when a page could not be added.
struct PdfPages
{
    PdfPageSetup setup;
    std::function<bool(QPainter &painter, PageDocument &document)> paint;
};

// Writes the pages as a whole PDF document on `paper` (A4 when it is invalid) into `out`, which is
// opened for writing here unless it is open already. The paper the pages took; none when the
// document was not written whole: the writer leaves the file open, so a write that fell short,
// even at the last flush, shows as the file's error.
std::optional<QPageSize> writePdf(QFileDevice &out, const QPageSize &paper, const PdfPages &pages);

// Paints the pages onto `device`, a printer, on `paper` (A4 when it is invalid); false when they
// were not painted whole.
bool paintPages(QPagedPaintDevice &device, const QPageSize &paper, const PdfPages &pages);

} // namespace pomiro
