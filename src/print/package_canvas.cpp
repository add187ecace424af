#include "print/package_canvas.h"

namespace kvr {

bool PackageCanvas::beginDocument() {
    if (!begun_) {
        if (!onto_.beginDocument()) return false;
        begun_ = true;
    } else {
        onto_.newPage();  // in the orientation the document has just asked for
    }
    open_ = true;
    documents_.push_back({pages_, 1});
    ++pages_;
    return true;
}

void PackageCanvas::newPage() {
    if (!open_) return;
    onto_.newPage();
    ++documents_.back().count;
    ++pages_;
}

bool PackageCanvas::finish() {
    if (!begun_) return false;
    onto_.endDocument();
    return true;
}

}  // namespace kvr
