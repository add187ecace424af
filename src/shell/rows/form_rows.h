#pragma once

#include "shell/form_table.h"

namespace kvr {

// One function a form, each in its own file beside this one.
FormRow Form1Row();
FormRow Form1TicRow();
FormRow Form2Row();
FormRow Form4Row();
FormRow Form5Row();
FormRow Form6Row();
FormRow Form7Row();
FormRow Form8Row();

}  // namespace kvr
