// The engine's names for the parameters of a 2-axis job and of the cutting-parameter calculation.
// Case and spacing matter.
#pragma once

namespace VoluMill2xKeys {

// These are plain pointers, so == compares addresses. Compare the characters instead, as an equal
// text in VoluMill3xKeys need not have the same address.
constexpr const char* coolant = "Coolant";
// The cutting-parameter calculation sends this as an int, but the tool's diameter, length of cut
// and stick-out length as doubles.
constexpr const char* toolNumFlutes = "Tool Num Flutes";
constexpr const char* toolDiameter = "Tool Diameter";
constexpr const char* toolCornerRadius = "Tool Corner Radius";
constexpr const char* toolLengthOfCut = "Tool Length of Cut";
constexpr const char* toolStickOutLength = "Tool Stick Out Length";
// Also a result of the calculation, read back as a double; the string "2.5" under this key is
// ignored.
constexpr const char* stepover = "Stepover";
constexpr const char* feedrate = "Feedrate";
constexpr const char* highFeedrate = "High Feedrate";
constexpr const char* rampFeedrate = "Ramp Feedrate";
constexpr const char* spindleSpeed = "Spindle Speed";
// The 3-axis list has no such key, though it does have "Ramp Feedrate".
constexpr const char* rampSpindleSpeed = "Ramp Spindle Speed";
constexpr const char* depthOfCut = "Depth of Cut";
constexpr const char* rampAngle = "Ramp Angle";
constexpr const char* plungeType = "Plunge Type";
constexpr const char* drillDiameter = "Drill Diameter";
constexpr const char* detectOptimalPreDrillPoints = "Detect Optimal Pre-Drill Points";
constexpr const char* drillAngle = "Drill Angle";
constexpr const char* repositionClearance = "Reposition Clearance";
constexpr const char* plungeClearance = "Plunge Clearance";
constexpr const char* topMaterialZ = "Top Material Z";
constexpr const char* bottomMaterialZ = "Bottom Material Z";
constexpr const char* rapidPlaneZ = "Rapid Plane Z";
constexpr const char* xyStockToLeave = "XY Stock to Leave";
constexpr const char* zStockToLeave = "Z Stock to Leave";
constexpr const char* chainingTolerance = "Chaining Tolerance";
constexpr const char* cutTolerance = "Cut Tolerance";
constexpr const char* toolpathCcw = "Toolpath CCW";
constexpr const char* totalDepth = "Total Depth";
constexpr const char* depthFirst = "Depth First";
constexpr const char* processRegionsSeparately = "Process Regions Separately";
constexpr const char* smoothingRadius = "Smoothing Radius";
constexpr const char* toolpathEvents = "Toolpath Events";
// "Feed Rate" is two words in this key, the next one and the zag percentage, but one word in
// "Feedrate" and "Ramp Feedrate".
constexpr const char* adjustFeedRateForHelix = "Adjust Feed Rate for Helix Plunge Type";
constexpr const char* adjustFeedRateForRamp = "Adjust Feed Rate for Ramp Plunge Type";
constexpr const char* zagFeedRatePercent = "Zag Feed Rate Percent";
// From here to "Units" stand inputs of the cutting-parameter calculation. The type and the
// hardness type are ints, the hardness itself a double.
constexpr const char* partMaterialType = "Part Material Type";
constexpr const char* partMaterialHardnessType = "Part Material Hardness Type";
constexpr const char* partMaterialHardness = "Part Material Hardness";
constexpr const char* toolCoatingType = "Tool Coating Type";
constexpr const char* partHoldingType = "Part Holding Type";
constexpr const char* machineTaperType = "Machine Taper Type";
constexpr const char* toolHolderType = "Tool Holder Type";
constexpr const char* maximumSpindleSpeed = "Maximum Spindle Speed";
constexpr const char* maximumFeedrate = "Maximum Feedrate";
constexpr const char* aggressivenessType = "Aggressiveness Type";
// The value comes from an argument of the exported function, not from the input record, and goes
// on unchanged, even -6.
constexpr const char* units = "Units";
// Both "Limited" results are read as ints, not as bools.
constexpr const char* spindleSpeedLimited = "Spindle Speed Limited";
constexpr const char* feedrateLimited = "Feedrate Limited";

} // namespace VoluMill2xKeys
