/*
 * Walks the engine's variant records and appends a typed motion record for each one that the host
 * can use. boost::apply_visitor picks the converter's overload by the type held; append then
 * supplies a new record with its type set, and the overload fills the matching member of `as`.
 * Event tags go through a table from text to code, in which a closing tag has the negated code of
 * its opening one.
 */
#include "ToolpathConverter.h"

#include "ToolpathEventTags.h"

namespace brask {
namespace {

namespace tag = ToolpathEventTags;

// Several tags may share one code: ramp, helix and contour ramp all turn into the lead-in code, so
// `</helix>` arrives as -BRASK_EVENT_LEAD_IN.
struct Event {
    std::string_view tag;
    ToolpathEventCode code;
};

// clang-format off
constexpr Event events[] = {
    {tag::rapidOpen,         BRASK_EVENT_RAPID},
    {tag::rapidClose,       -BRASK_EVENT_RAPID},
    {tag::plungeOpen,        BRASK_EVENT_PLUNGE},
    {tag::plungeClose,      -BRASK_EVENT_PLUNGE},
    {tag::leadInOpen,        BRASK_EVENT_LEAD_IN},
    {tag::rampOpen,          BRASK_EVENT_LEAD_IN},
    {tag::helixOpen,         BRASK_EVENT_LEAD_IN},
    {tag::contourRampOpen,   BRASK_EVENT_LEAD_IN},
    {tag::leadInClose,      -BRASK_EVENT_LEAD_IN},
    {tag::rampClose,        -BRASK_EVENT_LEAD_IN},
    {tag::helixClose,       -BRASK_EVENT_LEAD_IN},
    {tag::contourRampClose, -BRASK_EVENT_LEAD_IN},
    {tag::slotOpen,          BRASK_EVENT_SLOT},
    {tag::slotClose,        -BRASK_EVENT_SLOT},
    {tag::passOpen,          BRASK_EVENT_PASS},
    {tag::passClose,        -BRASK_EVENT_PASS},
    {tag::zagOpen,           BRASK_EVENT_ZAG},
    {tag::zagClose,         -BRASK_EVENT_ZAG},
    {tag::leadOutOpen,       BRASK_EVENT_LEAD_OUT},
    {tag::leadOutClose,     -BRASK_EVENT_LEAD_OUT},
    {tag::linkOpen,          BRASK_EVENT_LINK},
    {tag::linkClose,        -BRASK_EVENT_LINK},
};
// clang-format on

struct MotionRecordConverter {
    std::ostream* debugStream;
    // The converter is const, so its operators must be too; they can still append because the
    // sequence pointed to is not const.
    MotionSequence* motions;

    void operator()(const exchange::RapidMove& move) const
    {
        append(BRASK_MOTION_RAPID).as.move = {move.x, move.y, move.z};
    }

    void operator()(const exchange::LinearMove& move) const
    {
        append(BRASK_MOTION_LINEAR).as.move = {move.x, move.y, move.z};
    }

    void operator()(const exchange::ClockwiseArc& arc) const
    {
        append(BRASK_MOTION_ARC_CW).as.arc = {arc.x, arc.y, arc.z, arc.radius};
    }

    void operator()(const exchange::CounterClockwiseArc& arc) const
    {
        append(BRASK_MOTION_ARC_CCW).as.arc = {arc.x, arc.y, arc.z, arc.radius};
    }

    void operator()(const exchange::Feedrate& feedrate) const
    {
        append(BRASK_MOTION_FEEDRATE).as.feedrate = feedrate.value;
    }

    void operator()(const exchange::SpindleSpeed& speed) const
    {
        append(BRASK_MOTION_SPINDLE_SPEED).as.spindleSpeed = speed.value;
    }

    void operator()(const exchange::EventTag& tag) const
    {
        // The whole text has to match. A record is appended only after a match, so
        // `<engagefeedrate>`, which has no row, leaves no half-filled record behind.
        for (const Event& event : events) {
            if (event.tag == tag.text) {
                append(BRASK_MOTION_EVENT).as.event = event.code;
                return;
            }
        }
    }

    // The empty overload is needed, since a visitor has to accept each type that the variant can
    // hold.
    void operator()(const exchange::ToolAxis& /*axis*/) const {}

    MotionRecord& append(int type) const
    {
        MotionRecord& motion = motions->emplace_back();
        motion.type = type;
        return motion;
    }
};

} // namespace

void convertToolpathRecords(const exchange::ToolpathRecords& records, MotionSequence& motions,
                            std::ostream& debugStream)
{
    const MotionRecordConverter converter{&debugStream, &motions};
    for (const auto& record : records) {
        boost::apply_visitor(converter, record);
    }
}

} // namespace brask
