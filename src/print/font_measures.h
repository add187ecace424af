#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace kvr {

// A typeface's cell as Windows measures a TrueType font, in fractions of the em.
struct FontCell {
    double ascent = 0;
    double descent = 0;
};

// What the canvases of one thread have measured of one font at one
// resolution: its cell and the widths of texts in it, so that a text that
// comes back (a label, a compound name on every sample's form) is measured
// once in a run, not on every page and every document.
class FontMeasures {
  public:
    // The measures of the font, made empty on first use and kept for the thread.
    static FontMeasures& of(const QString& family, int pixelSize, bool bold, int dpi);

    std::optional<FontCell> cell;

    // The width in pixels of a text measured before, else nullopt.
    std::optional<int> width(const QString& text) const;
    void keepWidth(const QString& text, int width);

  private:
    QHash<QString, int> widths_;
};

}  // namespace kvr
