#include "forms/calibration/calibration_form_data.h"

namespace kvr {

FormData Form5Data(const Form5Rows& rows) {
    // The ions and the samples analysed under the tune share one table: an
    // ion row leaves the sample columns empty and a sample row the ion columns.
    FormData data{"Form V", {}, {}, {}};
    data.addColumn("m/e");
    data.addColumn("ION ABUNDANCE CRITERIA");
    // The columns added with true are the two whose cells carry a flag and a limit beside the
    // value.
    data.addColumn("% RELATIVE ABUNDANCE", true);
    for (const char* name :
         {"No.", "ZRT SAMPLE NO.", "LAB SAMPLE ID", "LAB FILE ID", "DATE ANALYZED"})
        data.addColumn(name);
    data.addColumn("TIME ANALYZED", true);
    const QString tune = rows.tune.SampleEdit.trimmed();
    for (const AbundanceRow& ion : rows.abundances) {
        const IonCriterion& c = *ion.criterion;
        DataRow row{tune, -1, "m/e " + QString(c.mass), {}};
        row.cells = {{c.mass}, {c.printed}, {ion.value, ion.flagged ? "*" : "", c.printed}};
        // Three cells are set and the table has nine columns, so this adds six empty sample cells.
        row.cells.resize(data.columns.size());
        data.rows.push_back(row);
    }
    for (size_t i = 0; i < rows.samples.size(); ++i) {
        const TunedSample& s = rows.samples[i];
        // The three empty cells stand under the ion columns. The row also carries its index in
        // rows.samples, where an ion row has -1.
        DataRow row{s.zrtSampleNo, int(i), {}, {{}, {}, {}}};
        row.cells.insert(row.cells.end(), {{QString::number(i + 1)},
                                           {s.zrtSampleNo},
                                           {s.labSampleId},
                                           {s.labFileId},
                                           {s.dateAnalyzed},
                                           {s.timeAnalyzed, WindowFlag(s.tune),
                                            WindowLimit(s.tune, rows.injection)}});
        data.rows.push_back(row);
    }
    return data;
}

FormData Form6Data(const Form6Table& table, const QString& report) {
    FormData data{"Form VI", {}, {}, {}};
    data.addColumn("COMPOUND");
    for (int level = 0; level < table.levelCount; ++level)
        data.addColumn("RF " + table.levelLabels[size_t(level)]);
    data.addColumn("RF");
    data.addColumn("%RSD");
    for (const Form6Compound& compound : table.rows) {
        DataRow row{{}, -1, {}, {{compound.name}}};
        for (int level = 0; level < table.levelCount; ++level)
            row.cells.push_back({compound.levelRF[size_t(level)]});
        row.cells.push_back({compound.meanRF});
        row.cells.push_back({compound.rsd});
        // A compound without its name prints as the report has it, and is
        // named by its place among the report's compounds.
        if (compound.name.trimmed().isEmpty()) {
            row.item = "compound " + QString::number(data.rows.size() + 1);
            data.notChecked.push_back({{}, -1, row.item, "a compound without a name in " + report});
        }
        data.rows.push_back(row);
    }
    return data;
}

}  // namespace kvr
