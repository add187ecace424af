#pragma once

#include <QStringList>
#include <vector>

#include "platform/ui.h"
#include "print/form_data.h"
#include "print/page_toolkit.h"

namespace kvr {

// The summary's heading lines: how many values are flagged, how many not
// checked, which forms could not be read.
QStringList QcSummaryHeading(const std::vector<QcFlag>& flags, const QStringList& unread);

// The QC summary on paper: its heading, then one line a flagged value
// (form, sample, compound, value, limit), as many pages as it takes.
bool PrintQcSummary(Page& page, const std::vector<QcFlag>& flags, const QStringList& unread,
                    Ui& ui);

}  // namespace kvr
