#include "forms/not_checked.h"

namespace kvr {

void TellNotChecked(const QString& form, const std::vector<NotChecked>& gaps, Ui& ui) {
    if (gaps.empty()) return;
    QStringList lines;
    for (const NotChecked& gap : gaps) lines << DescribeNotChecked(gap);
    ui.showMessage(kNotChecked,
                   form + " prints these values empty or cannot check them:\n" + lines.join('\n'),
                   MessageIcon::None);
}

}  // namespace kvr
