#include "forms/not_checked.h"

namespace kvr {

namespace {

// Enough lines to read in a message box; the QC summary lists them all.
constexpr size_t kLinesShown = 15;

}  // namespace

void TellNotChecked(const QString& form, const std::vector<NotChecked>& gaps, Ui& ui) {
    if (gaps.empty()) return;
    QStringList lines;
    for (size_t i = 0; i < gaps.size() && i < kLinesShown; ++i)
        lines << DescribeNotChecked(gaps[i]);
    if (gaps.size() > kLinesShown)
        lines << "and " + QString::number(gaps.size() - kLinesShown) +
                     " more, which Reports|QC Summary and check list.";
    ui.showMessage(kNotChecked,
                   form + " prints these values empty or cannot check them:\n" + lines.join('\n'),
                   MessageIcon::None);
}

}  // namespace kvr
