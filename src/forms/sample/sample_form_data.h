#pragma once

#include <vector>

#include "data/sample_record.h"
#include "forms/sample/compound_row.h"
#include "forms/sample/form1_tic_printer.h"
#include "forms/sample/form2_printer.h"
#include "forms/sample/form4_printer.h"
#include "print/form_data.h"

namespace kvr {

// The sample forms' tables as printed, from the rows their printers lay out.
FormData Form1Data(const SampleRecord& record, int position, const std::vector<CompoundRow>& rows);
// The same, the rows' values moved into the table.
FormData Form1Data(const SampleRecord& record, int position, std::vector<CompoundRow>&& rows);
FormData Form1TicData(const SampleRecord& record, int position, const TicRows& rows);
FormData Form2Data(const Form2Table& table);
FormData Form4Data(const Form4Table& table);

}  // namespace kvr
