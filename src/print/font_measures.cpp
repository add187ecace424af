#include "print/font_measures.h"

#include <QThreadStorage>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace kvr {

namespace {

using FontKey = std::tuple<QString, int, bool, int>;

struct FontKeyHash {
    size_t operator()(const FontKey& key) const {
        return qHashMulti(0, std::get<0>(key), std::get<1>(key), std::get<2>(key),
                          std::get<3>(key));
    }
};

// Texts kept a font before its widths are forgotten: every distinct value of
// a long run would otherwise stay.
constexpr qsizetype kKeptWidths = 20000;

}  // namespace

FontMeasures& FontMeasures::of(const QString& family, int pixelSize, bool bold, int dpi) {
    // Measures stay put in an unordered_map while others are added. Qt's
    // thread storage, not thread_local: a mingw-w64 build crashed running
    // thread_local destructors as print all's worker threads ended.
    using Fonts = std::unordered_map<FontKey, FontMeasures, FontKeyHash>;
    static auto* const fonts = new QThreadStorage<Fonts>;
    return fonts->localData()[{family, pixelSize, bold, dpi}];
}

std::optional<int> FontMeasures::width(const QString& text) const {
    const auto found = widths_.constFind(text);
    if (found == widths_.constEnd()) return std::nullopt;
    return *found;
}

void FontMeasures::keepWidth(const QString& text, int width) {
    if (widths_.size() >= kKeptWidths) widths_.clear();
    widths_.insert(text, width);
}

}  // namespace kvr
