// The engine's names for the parameters of a 3-axis job. Case and spacing matter.
#pragma once

namespace VoluMill3xKeys {

// This list is independent of VoluMill2xKeys: changing a text here leaves the 2-axis key of the
// same name as it was.
constexpr const char* coolant = "Coolant";
constexpr const char* toolNumFlutes = "Tool Num Flutes";
constexpr const char* toolDiameter = "Tool Diameter";
constexpr const char* toolCornerRadius = "Tool Corner Radius";
constexpr const char* toolLengthOfCut = "Tool Length of Cut";
// The 2-axis list has no overall length, only the length of cut and the stick-out length.
constexpr const char* toolOverallLength = "Tool Overall Length";
constexpr const char* toolStickOutLength = "Tool Stick Out Length";
constexpr const char* stepover = "Stepover";
constexpr const char* feedrate = "Feedrate";
constexpr const char* highFeedrate = "High Feedrate";
constexpr const char* rampFeedrate = "Ramp Feedrate";
constexpr const char* spindleSpeed = "Spindle Speed";
constexpr const char* depthOfCut = "Depth of Cut";
constexpr const char* rampAngle = "Ramp Angle";
constexpr const char* plungeType = "Plunge Type";
constexpr const char* drillDiameter = "Drill Diameter";
constexpr const char* detectOptimalPreDrillPoints = "Detect Optimal Pre-Drill Points";
constexpr const char* drillAngle = "Drill Angle";
constexpr const char* repositionClearance = "Reposition Clearance";
constexpr const char* plungeClearance = "Plunge Clearance";
// This key and the next three, the collision mode and the holder and shank clearances, have no
// 2-axis counterpart.
constexpr const char* checkClearance = "Check Clearance";
constexpr const char* collisionAvoidanceMode = "Collision Avoidance Mode";
constexpr const char* holderClearance = "Holder Clearance";
constexpr const char* shankClearance = "Shank Clearance";
constexpr const char* topMaterialZ = "Top Material Z";
constexpr const char* bottomMaterialZ = "Bottom Material Z";
constexpr const char* rapidPlaneZ = "Rapid Plane Z";
constexpr const char* xyStockToLeave = "XY Stock to Leave";
// The 2-axis list says "Z Stock to Leave" instead, so code shared by both kinds of job can't use
// one text for the two. "XY Stock to Leave" is the same in both.
constexpr const char* stockToLeave = "Stock to Leave";
constexpr const char* chainingTolerance = "Chaining Tolerance";
constexpr const char* cutTolerance = "Cut Tolerance";
constexpr const char* toolpathCcw = "Toolpath CCW";
// Only the 3-axis list has this key; in turn, it lacks "Total Depth" and "Process Regions
// Separately".
constexpr const char* finalStepHeight = "Final Step Height";
constexpr const char* depthFirst = "Depth First";
constexpr const char* smoothingRadius = "Smoothing Radius";
constexpr const char* cavityMillingOnly = "Cavity Milling Only";
constexpr const char* toolpathEvents = "Toolpath Events";
constexpr const char* hitFlats = "Hit Flats";
// "Feed Rate" is two words here, unlike "Feedrate" and "Ramp Feedrate" above.
constexpr const char* adjustFeedRateForHelix = "Adjust Feed Rate for Helix Plunge Type";
constexpr const char* adjustFeedRateForRamp = "Adjust Feed Rate for Ramp Plunge Type";
constexpr const char* zagFeedRatePercent = "Zag Feed Rate Percent";
constexpr const char* toolCoatingType = "Tool Coating Type";
// "For" has a capital here but a small letter in the two "Adjust Feed Rate for" keys. As case
// matters, the difference has to stay.
constexpr const char* checkHolderForCollisions = "Check Holder For Collisions";

} // namespace VoluMill3xKeys
