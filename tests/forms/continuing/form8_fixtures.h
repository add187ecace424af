#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "forms/calibration/calibration_fixtures.h"

// A five-level calibration whose levels are 5, 10, 20, 50 and 200 ug/L. Each
// internal standard's line carries the area 1000 * (level + 1) + its number,
// so a test sees which level's field was read.
inline QByteArray FiveLevelBlock(const QByteArray& name, char kind, int standard = 0) {
    static const char* amounts[] = {"5.000", "10.000", "20.000", "50.000", "200.000"};
    QByteArray line = name + ";";
    for (int level = 0; level < 5; ++level)
        line += QByteArray(amounts[level]) + ";x;y;1500;z;" +
                QByteArray::number(1000 * (level + 1) + standard) + ";";
    return line + "11111;0.99\n  Ion 78\n" + QByteArray(1, kind) + "  Target\n";
}

inline QByteArray FiveLevelCalibration() {
    const QByteArray standards =
        "C:\\DATA\\STD005.TXT;C:\\DATA\\STD010.TXT;C:\\DATA\\STD020.TXT;C:\\DATA\\STD050.TXT;"
        "C:\\DATA\\STD200.TXT;";
    return CalibrationReport(FiveLevelBlock("Benzene", 'A') + FiveLevelBlock("Toluene", 'A') +
                                 FiveLevelBlock("chlorobenzene-d5", 'I', 1) +
                                 FiveLevelBlock("1,4-difluorobenzene", 'I', 2) +
                                 FiveLevelBlock("1,2-dichlorobenzene-d4", 'I', 3),
                             standards);
}

// A standard's raw data file with the three internal standards' RT lines.
inline QByteArray StandardRawData(const QByteArray& rtLines =
                                      "chlorobenzene-d5   8.61\n"
                                      "1,4-difluorobenzene\t6.54\n"
                                      "1,2-dichlorobenzene-d4   12.12 \n") {
    return "DATA FILE\n04/15/2009 08:05\nC:\\QVX\\DATA\\VS0415A.D\nInternal Standards (RT)\n" +
           rtLines;
}

// A quantitation report's internal standard section.
inline QByteArray IsSection(const QByteArray& lines) {
    return "Quantitation Report   Quorvex Version 4.2\nSample ID: ZRT1\n\n"
           "Compound#;Compound;Conc\n1;Benzene;U1.0\n\n"
           "          Internal Standard Data\nCompound;Area;RT\n" +
           lines;
}
