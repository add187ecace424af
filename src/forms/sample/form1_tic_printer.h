#pragma once

#include <vector>

#include "data/sample_record.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

constexpr int kTicRowsPerPage = 30;

// One tentatively identified compound as Form I-TIC prints it.
struct TicRow {
    int page = 1;    // from 1
    int number = 1;  // the row number printed left of the table; restarts at 1 on every page
    TicEntry entry;
};

struct TicRows {
    std::vector<TicRow> rows;
    int pageCount = 1;  // an empty list still prints one page
};

// The rows of Form I-TIC, 30 a page, in entry order.
TicRows Form1TicRows(const std::vector<TicEntry>& ticList);

// Prints Form I VOA-TIC for one sample: the Form I header with the TIC
// patches over it, then its TICs. False, with "TIC Compounds Not Entered",
// when the sample has no TICs; nothing is printed then.
// Whether the sample has TICs entered; the message when it has none.
bool TicsEntered(const SampleRecord& record, Ui& ui);

bool PrintForm1Tic(Page& page, const SampleRecord& record, int position, Ui& ui);

}  // namespace kvr
