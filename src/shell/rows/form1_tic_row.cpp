#include "shell/rows/form_rows.h"

namespace kvr {

FormRow Form1TicRow() {
    FormRow row{"1tic",
                "form1tic",
                "Form I-TIC",
                "FormIVOATIC1",
                "Form 1 Tentative Identified Compounds",
                {120, 420}};
    row.scope = PrintScope::EachSampleWithTics;
    return row;
}

}  // namespace kvr
