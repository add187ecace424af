#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form5Row() {
    FormRow row{"5", "form5", "Form V", "Form5IPC1", "Form 5 Instrument Performance Check", {124}};
    row.batchDialog = BatchDialog::Form5;
    return row;
}

}  // namespace kvr
