#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form7Row() {
    FormRow row{"7", "form7", "Form VII", "Form7CCD", "Form 7 Cont. Cal. Data", {127}};
    row.batchDialog = BatchDialog::Form7;
    return row;
}

}  // namespace kvr
