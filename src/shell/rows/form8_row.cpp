#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form8Row() {
    FormRow row{"8",
                "form8",
                "Form VIII",
                "Form8AreaRetentionTimeSummary1",
                "Form 8 Internal Standard Summary",
                {130}};
    row.batchDialog = BatchDialog::Form8;
    return row;
}

}  // namespace kvr
