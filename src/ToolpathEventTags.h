// The event tags that the engine puts into a toolpath, those that the host never sees included.
#pragma once

#include <string_view>

namespace ToolpathEventTags {

// The converter compares whole texts, so one changed character here makes it drop the tag without
// a word.
constexpr std::string_view rapidOpen = "<rapid>";
constexpr std::string_view rapidClose = "</rapid>";
constexpr std::string_view leadInOpen = "<leadin>";
constexpr std::string_view leadInClose = "</leadin>";
constexpr std::string_view leadOutOpen = "<leadout>";
constexpr std::string_view leadOutClose = "</leadout>";
// Neither the engage pair nor the retract pair has a row in the converter's table, so the host
// gets no event for these four.
constexpr std::string_view engageFeedrateOpen = "<engagefeedrate>";
constexpr std::string_view engageFeedrateClose = "</engagefeedrate>";
constexpr std::string_view retractFeedrateOpen = "<retractfeedrate>";
constexpr std::string_view retractFeedrateClose = "</retractfeedrate>";
constexpr std::string_view plungeOpen = "<plunge>";
constexpr std::string_view plungeClose = "</plunge>";
// Ramp, helix and contour ramp are distinct here, but the converter gives all three the code of
// `<leadin>`. Plunge keeps a code of its own.
constexpr std::string_view rampOpen = "<ramp>";
constexpr std::string_view rampClose = "</ramp>";
constexpr std::string_view helixOpen = "<helix>";
constexpr std::string_view helixClose = "</helix>";
constexpr std::string_view contourRampOpen = "<contourramp>";
constexpr std::string_view contourRampClose = "</contourramp>";
constexpr std::string_view slotOpen = "<slot>";
constexpr std::string_view slotClose = "</slot>";
constexpr std::string_view linkOpen = "<link>";
constexpr std::string_view linkClose = "</link>";
constexpr std::string_view passOpen = "<pass>";
constexpr std::string_view passClose = "</pass>";
constexpr std::string_view zagOpen = "<zag>";
constexpr std::string_view zagClose = "</zag>";
// From here to the end, no tag has a row in the converter's table. To let the host see one, it
// needs a row there and a code.
constexpr std::string_view inProcessReturnOpen = "<inprocessreturn>";
constexpr std::string_view inProcessReturnClose = "</inprocessreturn>";
constexpr std::string_view preDrilledHoleOpen = "<predrilledhole>";
constexpr std::string_view preDrilledHoleClose = "</predrilledhole>";
constexpr std::string_view preDrilledHoleToolpathOpen = "<predrilledholetoolpath>";
constexpr std::string_view preDrilledHoleToolpathClose = "</predrilledholetoolpath>";
// These eight are bare names, without brackets or a closing partner, so code that looks for "<" or
// "</" would pass them by.
constexpr std::string_view preDrilledHoleCenterX = "predrilledholecenterx";
constexpr std::string_view preDrilledHoleCenterY = "predrilledholecentery";
constexpr std::string_view preDrilledHoleCenterZ = "predrilledholecenterz";
constexpr std::string_view preDrilledHoleUsableDepth = "predrilledholeusabledepth";
constexpr std::string_view preDrilledHoleDiameter = "predrilledholediameter";
constexpr std::string_view preDrilledHoleAngle = "predrilledholeangle";
constexpr std::string_view preDrilledHoleType = "predrilledholetype";
constexpr std::string_view preDrilledHoleThrough = "predrilledholethrough";
// A pair again, but told apart by its last word instead of a slash. It is separate from `<helix>`,
// which does reach the host as a lead-in.
constexpr std::string_view helixPlungeBegin = "helixplungebegin";
constexpr std::string_view helixPlungeEnd = "helixplungeend";
// Bare words like the hole names, and equal only to exactly that text.
constexpr std::string_view region = "region";
constexpr std::string_view elevation = "elevation";

} // namespace ToolpathEventTags
