/* The eight records that a host and Brask exchange. Include Brask.h, which includes this.
 *
 * Below each record stands its byte layout, checked by the compiler that includes this file.
 * Brask gives the `reserved` members no meaning and never writes them. Values go to the engine
 * unchanged and unchecked: their units and codes are a matter between the host and the engine.
 */
#ifndef BRASK_RECORDS_H
#define BRASK_RECORDS_H

#include <stddef.h>
#include <stdint.h>

/* C99 has no static assertion; an array of negative size does the same job. */
#define BRASK_ASSERT(name, condition) typedef char brask_layout_##name[(condition) ? 1 : -1]
#define BRASK_SIZE(record, size) BRASK_ASSERT(record, sizeof(record) == (size))
#define BRASK_AT(record, field, offset)                                                            \
    BRASK_ASSERT(record##_##field, offsetof(record, field) == (offset))

/* ---- Operations ------------------------------------------------------------------------------ */

/* The values of `plungeType` and `collisionAvoidanceMode` on which Brask itself acts. */
enum { BRASK_PLUNGE_PRE_DRILL = 2 };
enum { BRASK_COLLISION_OFF = 0, BRASK_COLLISION_REPORT_TOOL_LENGTH = 2 };

/* One 2-axis operation. Packed, or the compiler would pad it to 256 bytes. */
#pragma pack(push, 4)
typedef struct VoluMill2xData {
    double toolDiameter;
    uint8_t reserved08[12];
    int32_t coolant;
    double toolCornerRadius;
    int32_t toolNumFlutes;
    uint8_t reserved24[4];
    double toolLengthOfCut;
    double toolStickOutLength;
    int32_t toolCoatingType;
    int32_t spindleSpeed;
    double feedrate;
    double rampFeedrate;
    double highFeedrate;
    double cutTolerance;
    double xyStockToLeave;
    double zStockToLeave;
    double stepover;
    double depthOfCut;
    double topMaterialZ; /* also the z of every pre-drilled hole */
    double bottomMaterialZ;
    double totalDepth;
    int32_t toolpathCcw;
    uint8_t reserved9c[4];
    double zagFeedRatePercent;
    int32_t depthFirst;
    uint8_t reservedAc[4];
    double smoothingRadius;
    double rapidPlaneZ;
    double repositionClearance;
    double plungeClearance;
    int32_t plungeType;
    uint8_t reservedD4[4];
    double rampAngle;
    double drillDiameter; /* only for BRASK_PLUNGE_PRE_DRILL */
    double drillAngle;    /* only for BRASK_PLUNGE_PRE_DRILL */
    uint8_t reservedF0[4];
    int32_t adjustFeedRateForRamp;
    int32_t adjustFeedRateForHelix;
} VoluMill2xData;
#pragma pack(pop)

BRASK_AT(VoluMill2xData, toolDiameter, 0x00);
BRASK_AT(VoluMill2xData, coolant, 0x14);
BRASK_AT(VoluMill2xData, toolCornerRadius, 0x18);
BRASK_AT(VoluMill2xData, toolNumFlutes, 0x20);
BRASK_AT(VoluMill2xData, toolLengthOfCut, 0x28);
BRASK_AT(VoluMill2xData, toolStickOutLength, 0x30);
BRASK_AT(VoluMill2xData, toolCoatingType, 0x38);
BRASK_AT(VoluMill2xData, spindleSpeed, 0x3c);
BRASK_AT(VoluMill2xData, feedrate, 0x40);
BRASK_AT(VoluMill2xData, rampFeedrate, 0x48);
BRASK_AT(VoluMill2xData, highFeedrate, 0x50);
BRASK_AT(VoluMill2xData, cutTolerance, 0x58);
BRASK_AT(VoluMill2xData, xyStockToLeave, 0x60);
BRASK_AT(VoluMill2xData, zStockToLeave, 0x68);
BRASK_AT(VoluMill2xData, stepover, 0x70);
BRASK_AT(VoluMill2xData, depthOfCut, 0x78);
BRASK_AT(VoluMill2xData, topMaterialZ, 0x80);
BRASK_AT(VoluMill2xData, bottomMaterialZ, 0x88);
BRASK_AT(VoluMill2xData, totalDepth, 0x90);
BRASK_AT(VoluMill2xData, toolpathCcw, 0x98);
BRASK_AT(VoluMill2xData, zagFeedRatePercent, 0xa0);
BRASK_AT(VoluMill2xData, depthFirst, 0xa8);
BRASK_AT(VoluMill2xData, smoothingRadius, 0xb0);
BRASK_AT(VoluMill2xData, rapidPlaneZ, 0xb8);
BRASK_AT(VoluMill2xData, repositionClearance, 0xc0);
BRASK_AT(VoluMill2xData, plungeClearance, 0xc8);
BRASK_AT(VoluMill2xData, plungeType, 0xd0);
BRASK_AT(VoluMill2xData, rampAngle, 0xd8);
BRASK_AT(VoluMill2xData, drillDiameter, 0xe0);
BRASK_AT(VoluMill2xData, drillAngle, 0xe8);
BRASK_AT(VoluMill2xData, adjustFeedRateForRamp, 0xf4);
BRASK_AT(VoluMill2xData, adjustFeedRateForHelix, 0xf8);
BRASK_SIZE(VoluMill2xData, 252);

/* One 3-axis operation. */
typedef struct VoluMill3xData {
    double toolDiameter;
    uint8_t reserved008[12];
    int32_t coolant;
    double toolCornerRadius;
    int32_t toolNumFlutes;
    uint8_t reserved024[4];
    double toolLengthOfCut;
    double toolStickOutLength; /* also sent as the tool's overall length */
    int32_t toolCoatingType;
    int32_t pointArrayLength; /* in doubles, two for each point; an odd last one is left out */
    double* pointArray;       /* x0, y0, x1, y1, ...; see QxVoluMill3xDataPurge */
    int32_t spindleSpeed;
    double feedrate;
    double rampFeedrate;
    double highFeedrate;
    double cutTolerance;
    double xyStockToLeave;
    double stockToLeave;
    double stepover;
    double depthOfCut;
    uint8_t reserved088[8];
    double topMaterialZ; /* also the z of every pre-drilled hole */
    double bottomMaterialZ;
    uint8_t reserved0a0[8];
    double checkClearance;
    int32_t collisionAvoidanceMode;
    uint8_t reserved0b4[4];
    double holderClearance; /* not for BRASK_COLLISION_OFF */
    int32_t toolpathCcw;
    uint8_t reserved0c4[4];
    double zagFeedRatePercent;
    int32_t depthFirst;
    uint8_t reserved0d4[4];
    int32_t cavityMillingOnly;
    uint8_t reserved0dc[4];
    double finalStepHeight; /* only when useFinalStepHeight is not 0 */
    int32_t useFinalStepHeight;
    int32_t hitFlats;
    double smoothingRadius;
    double rapidPlaneZ;
    double repositionClearance;
    double plungeClearance;
    int32_t plungeType;
    uint8_t reserved114[4];
    double rampAngle;
    double drillDiameter; /* only for BRASK_PLUNGE_PRE_DRILL */
    double drillAngle;    /* only for BRASK_PLUNGE_PRE_DRILL */
    uint8_t reserved130[4];
    int32_t adjustFeedRateForRamp;
    int32_t adjustFeedRateForHelix;
    uint8_t reserved13c[4];
    double stockX0; /* the stock box: only without a stock mesh, and taken as it is, unsorted */
    double stockX1;
    double stockY0;
    double stockY1;
} VoluMill3xData;

/* 0 on 32-bit Windows. In a 64-bit development build: the wider pointer and its padding. */
#define BRASK_SHIFT (2 * (sizeof(double*) - 4))

BRASK_AT(VoluMill3xData, toolDiameter, 0x000);
BRASK_AT(VoluMill3xData, coolant, 0x014);
BRASK_AT(VoluMill3xData, toolCornerRadius, 0x018);
BRASK_AT(VoluMill3xData, toolNumFlutes, 0x020);
BRASK_AT(VoluMill3xData, toolLengthOfCut, 0x028);
BRASK_AT(VoluMill3xData, toolStickOutLength, 0x030);
BRASK_AT(VoluMill3xData, toolCoatingType, 0x038);
BRASK_AT(VoluMill3xData, pointArrayLength, 0x03c);
BRASK_AT(VoluMill3xData, pointArray, 0x040);
BRASK_AT(VoluMill3xData, spindleSpeed, 0x044 + BRASK_SHIFT / 2);
BRASK_AT(VoluMill3xData, feedrate, 0x048 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, rampFeedrate, 0x050 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, highFeedrate, 0x058 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, cutTolerance, 0x060 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, xyStockToLeave, 0x068 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stockToLeave, 0x070 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stepover, 0x078 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, depthOfCut, 0x080 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, topMaterialZ, 0x090 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, bottomMaterialZ, 0x098 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, checkClearance, 0x0a8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, collisionAvoidanceMode, 0x0b0 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, holderClearance, 0x0b8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, toolpathCcw, 0x0c0 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, zagFeedRatePercent, 0x0c8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, depthFirst, 0x0d0 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, cavityMillingOnly, 0x0d8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, finalStepHeight, 0x0e0 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, useFinalStepHeight, 0x0e8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, hitFlats, 0x0ec + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, smoothingRadius, 0x0f0 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, rapidPlaneZ, 0x0f8 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, repositionClearance, 0x100 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, plungeClearance, 0x108 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, plungeType, 0x110 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, rampAngle, 0x118 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, drillDiameter, 0x120 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, drillAngle, 0x128 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, adjustFeedRateForRamp, 0x134 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, adjustFeedRateForHelix, 0x138 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stockX0, 0x140 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stockX1, 0x148 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stockY0, 0x150 + BRASK_SHIFT);
BRASK_AT(VoluMill3xData, stockY1, 0x158 + BRASK_SHIFT);
BRASK_SIZE(VoluMill3xData, 352 + BRASK_SHIFT);

/* ---- Boundaries ------------------------------------------------------------------------------ */

/* An arc has the sense that its type names when its `orientation` is greater than 1e-12, and the
 * opposite sense otherwise: mind that an orientation of 0 reverses it. */
enum { BRASK_SEGMENT_LINE = 0, BRASK_SEGMENT_ARC_CW = 1, BRASK_SEGMENT_ARC_CCW = 2 };

/* A line or an arc. An arc's radius is the distance from its centre to its start; its end gives
 * only a direction. An arc whose start and end angles lie within 1e-8 radians fails the job:
 * give a closed circle as a BoundaryCircle. */
typedef struct BoundarySegment {
    int32_t isFullCircle; /* 0 */
    uint8_t reserved04[4];
    int32_t type;
    uint8_t reserved0c[4];
    double startX;
    double startY;
    uint8_t reserved20[8];
    double endX;
    double endY;
    uint8_t reserved38[8];
    double centreX; /* arcs only */
    double centreY; /* arcs only */
    uint8_t reserved50[24];
    double orientation; /* arcs only */
    uint8_t reserved70[32];
} BoundarySegment;

/* A full circle, counter-clockwise. Its centre does not lie where a segment's does. */
typedef struct BoundaryCircle {
    int32_t isFullCircle; /* anything but 0 */
    uint8_t reserved04[28];
    double centreX;
    uint8_t reserved28[24];
    double centreY;
    uint8_t reserved48[64];
    double radius;
} BoundaryCircle;

/* One boundary curve. `isFullCircle`, with which both views begin, says which of them holds. */
typedef union BoundaryCurveRecord {
    BoundarySegment segment;
    BoundaryCircle circle;
} BoundaryCurveRecord;

BRASK_AT(BoundarySegment, isFullCircle, 0);
BRASK_AT(BoundarySegment, type, 8);
BRASK_AT(BoundarySegment, startX, 16);
BRASK_AT(BoundarySegment, startY, 24);
BRASK_AT(BoundarySegment, endX, 40);
BRASK_AT(BoundarySegment, endY, 48);
BRASK_AT(BoundarySegment, centreX, 64);
BRASK_AT(BoundarySegment, centreY, 72);
BRASK_AT(BoundarySegment, orientation, 104);
BRASK_AT(BoundaryCircle, isFullCircle, 0);
BRASK_AT(BoundaryCircle, centreX, 32);
BRASK_AT(BoundaryCircle, centreY, 64);
BRASK_AT(BoundaryCircle, radius, 136);
BRASK_SIZE(BoundaryCurveRecord, 144);

/* ---- Job results ----------------------------------------------------------------------------- */

/* The types of motion record, each with the member of `as` that it carries. */
enum {
    BRASK_MOTION_RAPID = 0,         /* move */
    BRASK_MOTION_LINEAR = 1,        /* move */
    BRASK_MOTION_ARC_CW = 2,        /* arc */
    BRASK_MOTION_ARC_CCW = 3,       /* arc */
    BRASK_MOTION_FEEDRATE = 4,      /* feedrate */
    BRASK_MOTION_SPINDLE_SPEED = 5, /* spindleSpeed */
    BRASK_MOTION_EVENT = 6          /* event */
};

/* One of these codes opens a stretch of the toolpath, and the same code negated closes it. */
typedef int32_t ToolpathEventCode;
enum {
    BRASK_EVENT_RAPID = 1,
    BRASK_EVENT_PLUNGE = 2,
    BRASK_EVENT_LEAD_IN = 3, /* also a ramp, a helix or a contour ramp */
    BRASK_EVENT_SLOT = 4,
    BRASK_EVENT_PASS = 5,
    BRASK_EVENT_ZAG = 6,
    BRASK_EVENT_LEAD_OUT = 7,
    BRASK_EVENT_LINK = 8
};

typedef struct MotionMove {
    double x, y, z;
} MotionMove;

typedef struct MotionArc {
    double x, y, z, radius;
} MotionArc;

/* One step of a toolpath. Only `type` and the member that it carries are written; the other
 * bytes stay as the host's allocator supplied them. */
typedef struct MotionRecord {
    int32_t type;
    uint8_t reserved04[4];
    union {
        MotionMove move;
        MotionArc arc;
        double feedrate;
        double spindleSpeed;
        ToolpathEventCode event;
    } as;
} MotionRecord;

BRASK_AT(MotionRecord, type, 0);
BRASK_AT(MotionRecord, as, 8);
BRASK_SIZE(MotionRecord, 40);
BRASK_AT(MotionMove, x, 0);
BRASK_AT(MotionMove, y, 8);
BRASK_AT(MotionMove, z, 16);
BRASK_SIZE(MotionMove, 24);
BRASK_AT(MotionArc, x, 0);
BRASK_AT(MotionArc, y, 8);
BRASK_AT(MotionArc, z, 16);
BRASK_AT(MotionArc, radius, 24);
BRASK_SIZE(MotionArc, 32);

/* One hole to drill before the toolpath runs. */
typedef struct PreDrilledHoleRecord {
    double x;
    double y;
    double z;     /* the operation's topMaterialZ */
    double value; /* from the engine; only it and the host know the meaning */
    int32_t flag; /* 0 or 1; likewise */
    uint8_t reserved24[4];
} PreDrilledHoleRecord;

BRASK_AT(PreDrilledHoleRecord, x, 0);
BRASK_AT(PreDrilledHoleRecord, y, 8);
BRASK_AT(PreDrilledHoleRecord, z, 16);
BRASK_AT(PreDrilledHoleRecord, value, 24);
BRASK_AT(PreDrilledHoleRecord, flag, 32);
BRASK_SIZE(PreDrilledHoleRecord, 40);

/* ---- Calculations ---------------------------------------------------------------------------- */

/* The machining-parameter calculation. Only the host and the engine know what these mean. */
typedef struct MachineParmsRecord {
    double input1;
    double input2;
    int32_t input3;
    uint8_t reserved14[4];
    double result1;
    int32_t result2;
    uint8_t reserved24[4];
    double result3;
    double result4;
    double result5;
    double result6;
    double result7;
} MachineParmsRecord;

BRASK_AT(MachineParmsRecord, input1, 0x00);
BRASK_AT(MachineParmsRecord, input2, 0x08);
BRASK_AT(MachineParmsRecord, input3, 0x10);
BRASK_AT(MachineParmsRecord, result1, 0x18);
BRASK_AT(MachineParmsRecord, result2, 0x20);
BRASK_AT(MachineParmsRecord, result3, 0x28);
BRASK_AT(MachineParmsRecord, result4, 0x30);
BRASK_AT(MachineParmsRecord, result5, 0x38);
BRASK_AT(MachineParmsRecord, result6, 0x40);
BRASK_AT(MachineParmsRecord, result7, 0x48);
BRASK_SIZE(MachineParmsRecord, 80);

/* What the cutting-parameter calculation takes. Packed, or it would be padded to 80 bytes. */
#pragma pack(push, 4)
typedef struct CuttingParamsInput {
    int32_t partMaterialType;
    int32_t partMaterialHardnessType;
    double partMaterialHardness;
    int32_t toolCoatingType;
    int32_t partHoldingType;
    int32_t toolHolderType;
    int32_t aggressivenessType;
    int32_t toolNumFlutes;
    int32_t maximumSpindleSpeed;
    double maximumFeedrate;
    double toolLengthOfCut;
    double toolStickOutLength;
    double toolDiameter;
    int32_t machineTaperType;
} CuttingParamsInput;
#pragma pack(pop)

BRASK_AT(CuttingParamsInput, partMaterialType, 0x00);
BRASK_AT(CuttingParamsInput, partMaterialHardnessType, 0x04);
BRASK_AT(CuttingParamsInput, partMaterialHardness, 0x08);
BRASK_AT(CuttingParamsInput, toolCoatingType, 0x10);
BRASK_AT(CuttingParamsInput, partHoldingType, 0x14);
BRASK_AT(CuttingParamsInput, toolHolderType, 0x18);
BRASK_AT(CuttingParamsInput, aggressivenessType, 0x1c);
BRASK_AT(CuttingParamsInput, toolNumFlutes, 0x20);
BRASK_AT(CuttingParamsInput, maximumSpindleSpeed, 0x24);
BRASK_AT(CuttingParamsInput, maximumFeedrate, 0x28);
BRASK_AT(CuttingParamsInput, toolLengthOfCut, 0x30);
BRASK_AT(CuttingParamsInput, toolStickOutLength, 0x38);
BRASK_AT(CuttingParamsInput, toolDiameter, 0x40);
BRASK_AT(CuttingParamsInput, machineTaperType, 0x48);
BRASK_SIZE(CuttingParamsInput, 76);

/* What the cutting-parameter calculation gives. */
typedef struct CuttingParamsOutput {
    double depthOfCut;
    double stepover;
    uint8_t reserved10[8];
    int32_t spindleSpeed;
    uint8_t reserved1c[12];
    double feedrate;
    int32_t spindleSpeedLimited;
    int32_t feedrateLimited;
    double rampAngle;
    int32_t rampSpindleSpeed;
    uint8_t reserved44[4];
    double rampFeedrate;
} CuttingParamsOutput;

BRASK_AT(CuttingParamsOutput, depthOfCut, 0x00);
BRASK_AT(CuttingParamsOutput, stepover, 0x08);
BRASK_AT(CuttingParamsOutput, spindleSpeed, 0x18);
BRASK_AT(CuttingParamsOutput, feedrate, 0x28);
BRASK_AT(CuttingParamsOutput, spindleSpeedLimited, 0x30);
BRASK_AT(CuttingParamsOutput, feedrateLimited, 0x34);
BRASK_AT(CuttingParamsOutput, rampAngle, 0x38);
BRASK_AT(CuttingParamsOutput, rampSpindleSpeed, 0x40);
BRASK_AT(CuttingParamsOutput, rampFeedrate, 0x48);
BRASK_SIZE(CuttingParamsOutput, 80);

#undef BRASK_SHIFT
#undef BRASK_AT
#undef BRASK_SIZE
#undef BRASK_ASSERT

#endif
