#include "data/sample_record.h"

namespace kvr {

SampleRecord::SampleRecord() {
    headerFields[matrix] = "WATER";
    headerFields[wtVolUnits] = "mL";
    headerFields[level] = "LOW";
    headerFields[percentMoisture] = "N/A";
    headerFields[soilExtractVolume] = "N/A";
    headerFields[soilAliquotVolume] = "N/A";
    headerFields[concUnits] = "ug/L";
    headerFields[heatedPurge] = "N";
}

}  // namespace kvr
