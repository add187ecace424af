#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form6Row() {
    FormRow row{"6", "form6", "Form VI", "Form6ICD1", "Form 6 Initial Calibration Data", {126}};
    row.batchDialog = BatchDialog::Form6;
    return row;
}

}  // namespace kvr
