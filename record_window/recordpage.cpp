/*
 * Builds the printable record page: recordPages pairs a portrait layout with 40-point margins and
 * the window title with a painter callback that draws the date, the title, the right-aligned total
 * and the report's table. recordPrintable passes those pages, the folder and the PDF file name to
 * pdfPrintable.
 */
#include "record_window/recordpage.h"

#include "platform/pagewriter.h"
#include "record_window/recordreport.h"
#include "record_window/texts.h"

#include <QPainter>

namespace pomiro {

namespace {

constexpr double kMarginPoints = 40.0;

void paintRecordPage(QPainter &painter, PageDocument &document, const RecordReport &report)
{
    PageWriter page(painter, document.device(), document.pixelsPerPoint());
    page.dateAtRight(pageDate(report.today));
    page.line(recordtexts::kWindowTitle, PageWriter::kTitlePoints);
    page.space(PageWriter::kTextPoints);
    page.line(report.totalText(), PageWriter::kTextPoints, Qt::AlignRight);
    // Only the entries with a record: the page is for what quitting has saved.
    const QList<QStringList> all = report.table();
    // Row 0 of table() is the title row and report row n sits at n + 1. Both front() and back()
    // need table() to return at least one row.
    QList<QStringList> rows{all.front()};
    for (qsizetype row = 0; row < report.rows.size(); ++row)
        if (!report.rows.at(row).record.runs.isEmpty())
            rows << all.at(row + 1);
    // The last row is kept whatever the filter drops.
    rows << all.back();
    page.table(rows);
}

} // namespace

PdfPages recordPages(const RecordReport &report)
{
    // The report is captured by value, so the callback can paint after the caller's report is
    // gone.
    return {{QPageLayout::Portrait, kMarginPoints, recordtexts::kWindowTitle},
            [report](QPainter &painter, PageDocument &document) {
                paintRecordPage(painter, document, report);
                return true;
            }};
}

Printable recordPrintable(const RecordReport &report, const QString &folder)
{
    return pdfPrintable(recordPages(report), folder, recordtexts::kPdfFileName);
}

} // namespace pomiro
