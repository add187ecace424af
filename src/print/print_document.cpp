#include "print/print_document.h"

namespace kvr {

bool PrintDocument(Page& page, Ui& ui, const PageBody& drawPage) {
    Canvas& canvas = page.canvas();
    if (!canvas.beginDocument()) {
        ui.showMessage("Print Error", "The print job could not be started.", MessageIcon::Error);
        return false;
    }
    while (drawPage(page)) canvas.newPage();
    canvas.endDocument();
    return true;
}

}  // namespace kvr
