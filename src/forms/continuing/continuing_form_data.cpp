/*
 * Turns the finished rows of Forms VII and VIII into FormData tables. Both functions add their
 * columns first and then push rows whose cells follow the same order, so a column and its cell
 * have to be moved together. A cell that can be flagged carries its text, the flag and the limit
 * it was held against. Nothing is compared here: flags and not-checked lists arrive ready in the
 * rows.
 */
#include "forms/continuing/continuing_form_data.h"

namespace kvr {

FormData Form7Data(const Form7Rows& rows) {
    // The form prints its criteria beside the values and marks nothing; the
    // table carries the checks for the QC summary.
    FormData data{"Form VII", {}, {}, rows.notChecked};
    data.addColumn("COMPOUND");
    data.addColumn("MEAN RF");
    data.addColumn("RF " + rows.levelLabel, true);
    data.addColumn("MIN RF");
    data.addColumn("%D", true);
    data.addColumn("MAX %D");
    for (const Form7Row& row : rows.rows) {
        // Without a criterion both limit texts stay empty, so no cell shows a bare "min RF " with
        // no number behind it.
        const QString minimum = row.hasCriterion ? "min RF " + row.minRF : QString();
        const QString maximum = row.hasCriterion ? "max %D " + row.maxPercentD : QString();
        data.rows.push_back({{},
                             -1,
                             row.name,
                             {{row.name},
                              {row.meanRF},
                              {row.checkRF, row.checkRFFlag, minimum},
                              {row.minRF},
                              {row.percentD, row.percentDFlag, maximum},
                              {row.maxPercentD}}});
    }
    return data;
}

FormData Form8Data(const Form8Rows& rows) {
    FormData data{"Form VIII", {}, {}, rows.notChecked};
    data.addColumn("ZRT SAMPLE NO.");
    for (int s = 1; s <= 3; ++s) {
        data.addColumn("IS" + QString::number(s) + " AREA", true);
        data.addColumn("IS" + QString::number(s) + " RT", true);
    }
    // The standard's rows head the table.
    const std::pair<const char*, QString StandardIsRow::*> heads[][2] = {
        {{"12 HOUR STD", &StandardIsRow::area}, {"", &StandardIsRow::rt}},
        {{"UPPER LIMIT", &StandardIsRow::areaUpper}, {"", &StandardIsRow::rtUpper}},
        {{"LOWER LIMIT", &StandardIsRow::areaLower}, {"", &StandardIsRow::rtLower}},
    };
    // The member pointers choose what a row shows: UPPER LIMIT takes areaUpper and rtUpper of each
    // standard in turn. With the label that makes seven cells, matching the seven columns added
    // above.
    for (const auto& head : heads) {
        DataRow row{{}, -1, {}, {{head[0].first}}};
        for (const StandardIsRow& standard : rows.standard) {
            row.cells.push_back({standard.*head[0].second});
            row.cells.push_back({standard.*head[1].second});
        }
        data.rows.push_back(row);
    }
    for (size_t i = 0; i < rows.samples.size(); ++i) {
        const Form8SampleRow& sample = rows.samples[i];
        // A sample row carries its position in rows.samples, where the three standard rows carry
        // -1.
        DataRow row{sample.zrtSampleNo, int(i), {}, {{sample.zrtSampleNo}}};
        for (size_t s = 0; s < 3; ++s) {
            const StandardIsRow& standard = rows.standard[s];
            row.cells.push_back({sample.values.area[s], sample.areaOutside[s] ? "*" : "",
                                 standard.areaLower + " - " + standard.areaUpper});
            row.cells.push_back({sample.values.rt[s], sample.rtOutside[s] ? "*" : "",
                                 standard.rtLower + " - " + standard.rtUpper});
        }
        data.rows.push_back(row);
    }
    return data;
}

}  // namespace kvr
