#pragma once

#include <QStringList>

#include "print/recording_canvas.h"

// What is wrong with the layout of every page a canvas recorded, one line a
// fault; empty when nothing is. A fault is two texts that overlap, a text
// crossed by a rule, or a text nearer the paper's edge than 0.15 inch. A text
// written over the underscores of another ("RF____" with its level label) is
// meant and not a fault.
//
// A text is taken as its cell without leading and trailing blanks, from 0.15
// em below the cell's top (the space over the tallest letters) to the cell's
// bottom, or to the baseline when no letter of it descends; a rule as its
// segment with half the pen on either side. A text written on a rule (only
// its descenders below the rule) belongs to it.
QStringList LayoutFaults(const kvr::RecordingCanvas& canvas);
