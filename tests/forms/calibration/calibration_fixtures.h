#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/scripted_ui.h"
#include "test_files.h"

// A level of a compound block: amount and response factor as the report writes them.
using Level = std::pair<QByteArray, QByteArray>;

// The three lines of one compound block.
inline QByteArray CompoundBlock(const QByteArray& name, const std::vector<Level>& levels,
                                const QByteArray& flags, char kind = 'A') {
    QByteArray first = name + ";";
    for (const Level& level : levels) first += level.first + ";a;b;" + level.second + ";c;d;";
    return first + flags + ";0.99\n" + "  ignored line\n" + QByteArray(1, kind) + "  Target\n";
}

// A calibration report: title, listed files, standards list, then the blocks
// after the second blank line.
inline QByteArray CalibrationReport(
    const QByteArray& blocks, const QByteArray& standards = "C:\\DATA\\STD01.TXT;",
    const QByteArray& title = "Date: 05/10/2005  Quorvex Version 4.2") {
    return title +
           "\n"
           "Library File:\n"
           "C:\\QVX\\LIB\\VOA.LIB\n"
           "Surrogate Recovery Limits:\n"
           "C:\\QVX\\IS\\RECOVERY.LIM\n"
           "Surrogate File:\n"
           "C:\\QVX\\IS\\VOA.IS\n"
           "Data File(s):\n" +
           standards +
           "\n"
           "Calibration Data\n"
           "\n"
           "Compound;Levels\n"
           "   \n" +
           blocks;
}

// A picked report's check: taken without a message, or refused with the
// message in one "File Error" box.
inline void ExpectPickOutcome(bool accepted, const kvr::ScriptedUi& ui, const QString& message) {
    EXPECT_EQ(accepted, message.isEmpty()) << message.toStdString();
    ASSERT_EQ(ui.messages.size(), accepted ? 0u : 1u) << message.toStdString();
    if (accepted) return;
    EXPECT_EQ(ui.messages[0].title, "File Error");
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].icon, kvr::MessageIcon::Information);
}
