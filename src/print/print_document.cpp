/*
 * Runs one document on the page's canvas: newPage follows only a body that returned true, so no
 * blank page trails the last, and documentFailure is asked again after endDocument to catch errors
 * met while drawing or closing.
 */
#include "print/print_document.h"

namespace kvr {

bool PrintDocument(Page& page, Ui& ui, const PageBody& drawPage) {
    Canvas& canvas = page.canvas();
    if (!canvas.beginDocument()) {
        const QString failure = canvas.documentFailure();
        ui.showMessage("Print Error",
                       failure.isEmpty() ? "The print job could not be started." : failure,
                       MessageIcon::Error);
        return false;
    }
    while (drawPage(page)) canvas.newPage();
    canvas.endDocument();
    if (canvas.documentFailure().isEmpty()) return true;
    ui.showMessage("Print Error", canvas.documentFailure(), MessageIcon::Error);
    return false;
}

}  // namespace kvr
