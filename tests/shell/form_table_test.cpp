#include "shell/form_table.h"

#include <gtest/gtest.h>

#include <set>

#include "data/batch_file.h"

using namespace kvr;

// The rows register themselves from their own files: every form is there once,
// in menu order, and no two keep their entries in the same batch line.
TEST(FormTable, EveryFormOnceInMenuOrderEachBatchLineOnce) {
    QStringList keys;
    std::set<QString> stems;
    std::set<int> lines;
    for (const FormRow& row : FormTable()) {
        keys << row.key;
        EXPECT_TRUE(stems.insert(row.fileStem).second) << row.fileStem;
        EXPECT_TRUE(row.built()) << row.key;
        if (!row.batchLine) continue;
        EXPECT_GE(*row.batchLine, 0) << row.key;
        EXPECT_LT(*row.batchLine, kBatchDialogCount) << row.key;
        EXPECT_TRUE(lines.insert(*row.batchLine).second) << row.key;
    }
    EXPECT_EQ(keys, (QStringList{"1", "1tic", "2", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(int(lines.size()), kBatchDialogCount);
}

TEST(FormTable, BatchLineNamesComeFromTheirForms) {
    const BatchDialogNames names = BatchDialogNamesOfTable();
    EXPECT_EQ(names[0], "Form II dialog, field ");
    EXPECT_EQ(names[1], "Form IV comment, line ");
    EXPECT_EQ(names[5], "Form VIII dialog, field ");
}
