#pragma once

#include <vector>

#include "data/sample_record.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

constexpr int kTicRowsPerPage = 30;

// One tentatively identified compound as Form I-TIC prints it.
struct TicRow {
    int number = 1;  // the row number printed left of the table, running on across pages
    TicEntry entry;
};

struct TicRows {
    std::vector<TicRow> rows;
};

// The rows of Form I-TIC, in entry order.
TicRows Form1TicRows(const std::vector<TicEntry>& ticList);

// The rows of each page: at most 30, fewer when wrapped names fill the table
// sooner. Always one page at least.
struct TicPage {
    size_t first = 0;
    size_t count = 0;
};
std::vector<TicPage> LayoutTicPages(Page& page, const TicRows& rows);

// Whether the sample has TICs entered; the message when it has none.
bool TicsEntered(const SampleRecord& record, Ui& ui);

// Prints Form I VOA-TIC for one sample: the Form I header fields under the
// TIC titles, then its TICs with "Page n of m". False, with "TIC Compounds
// Not Entered", when the sample has no TICs; nothing is printed then.
bool PrintForm1Tic(Page& page, const SampleRecord& record, int position, Ui& ui);

}  // namespace kvr
