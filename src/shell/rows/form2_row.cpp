#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form2Row() {
    FormRow row{"2", "form2", "Form II", "Form2VOA", "Form 2 Monitoring Compound Recovery", {121}};
    row.batchDialog = BatchDialog::Form2;
    return row;
}

}  // namespace kvr
