#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form4Row() {
    FormRow row{"4", "form4", "Form IV", "Form41", "Form 4 Method Blank Summary", {122}};
    row.batchDialog = BatchDialog::Form4;
    return row;
}

}  // namespace kvr
