/*
 * Lays out the printable savings page: the report's sentences, a chart, the per-year table and a
 * closing note, top to bottom on one portrait page. paintSavingsPage draws each part through one
 * PageWriter that moves down the page. savingsPages wraps that painter with the layout and a copy
 * of the report and date. savingsPrintable hands the pages to pdfPrintable.
 */
#include "savings_window/savingspage.h"

#include "platform/fonts.h"
#include "platform/pagewriter.h"
#include "platform/pdfdocument.h"
#include "savings_window/savingschart.h"
#include "savings_window/savingsreport.h"
#include "savings_window/texts.h"

#include <QPainter>

namespace pomiro {

namespace {

constexpr double kMarginPoints = 40.0;
constexpr double kChartHeightPoints = 270.0;
// The chart's scale is the device's logical vertical DPI over this. A 300 dpi printer gives 300 /
// 96 = 3.125.
constexpr double kScreenDotsPerInch = 96.0;

// The title row comes first, then one row per plan year with SavingsReport::kColumns cells each.
QList<QStringList> tableOf(const SavingsReport &report)
{
    QList<QStringList> rows{savingsColumnTitles()};
    for (int row = 0; row < int(kPlanYears.size()); ++row) {
        QStringList line;
        for (int col = 0; col < SavingsReport::kColumns; ++col)
            line << report.cell(row, col);
        rows << line;
    }
    return rows;
}

void paintSavingsPage(QPainter &painter, PageDocument &document, const SavingsReport &report,
                      QDate date)
{
    using Size = PageWriter;
    PageWriter page(painter, document.device(), document.pixelsPerPoint());
    page.dateAtRight(pageDate(date));
    page.line(savingstexts::kWindowTitle, Size::kTitlePoints);
    page.space(Size::kTextPoints);
    page.line(report.sentence, Size::kTextPoints);
    page.line(report.source, Size::kTextPoints);
    if (!report.leftOut.isEmpty())
        page.line(report.leftOut, Size::kTextPoints);
    page.line(savingstexts::rate(report.ratePercent()), Size::kTextPoints);
    // The start line is written only for a positive start amount; zero and below print nothing.
    if (report.start > Amount{})
        page.line(savingstexts::startLine(formatAmountText(report.start)), Size::kTextPoints);
    if (report.taxed)
        page.line(savingstexts::kTaxLine, Size::kTextPoints);
    // Each goal sentence that is empty is skipped, so either, both or neither may appear.
    for (const QString &goal : {report.targetSentence, report.neededSentence})
        if (!goal.isEmpty())
            page.line(goal, Size::kTextPoints);
    page.space(Size::kTextPoints);
    // takeArea reserves 270 points below the text lines, and the chart is drawn in that area
    // before the table continues beneath it.
    paintSavingsChart(painter, page.takeArea(kChartHeightPoints),
                      {report.base.yearly, report.rate, report.base.hasSaving(), report.start,
                       report.taxed, report.target},
                      paperColours(), fonts::font(fonts::kProportional, Size::kNotePoints + 1),
                      document.device().logicalDpiY() / kScreenDotsPerInch);
    page.space(Size::kTextPoints);
    page.table(tableOf(report));
    page.space(Size::kTextPoints);
    page.line(savingstexts::kNotAdvice, Size::kNotePoints);
}

} // namespace

PdfPages savingsPages(const SavingsReport &report, QDate date)
{
    // Report and date are copied into the callback, which may run after the caller returns.
    return {{QPageLayout::Portrait, kMarginPoints, savingstexts::kWindowTitle},
            [report, date](QPainter &painter, PageDocument &document) {
                paintSavingsPage(painter, document, report, date);
                return true;
            }};
}

Printable savingsPrintable(const SavingsReport &report, QDate date, const QString &folder)
{
    return pdfPrintable(savingsPages(report, date), folder, savingstexts::kPdfFileName);
}

} // namespace pomiro
