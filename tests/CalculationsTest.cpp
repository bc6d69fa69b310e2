/*
 * Checks the exported calculation functions from both sides. The tests put lambdas in place of the
 * engine's functions, call the exports, then compare the logged engine calls and the results that
 * the caller gets back. Records are compared byte by byte, so a value in the wrong field, or a
 * write beside the right one, shows up. Failures come in two forms here, a null pointer and an
 * exception from the engine, and both have to end in status 1.
 */
#include "HostRecords.h"

namespace {

struct Calculations : Platform {
    // Records are filled by byte offset, not by field name, so the tests also pin the layout that
    // the host relies on. The two doubles and the int here are the engine's inputs.
    MachineParmsRecord machine =
        recordOf<MachineParmsRecord>({{0x00, 1.5}, {0x08, 2.5}, {0x10, 3}});
    CuttingParamsInput input = distinctRecord<CuttingParamsInput>();
    CuttingParamsOutput output = recordOf<CuttingParamsOutput>({});
};

TEST_F(Calculations, TheEngineWritesMachiningParametersStraightIntoTheRecord)
{
    // The pack takes all the result pointers, whatever their types, and the comma fold numbers
    // them from left to right, starting with 11. Two swapped pointers would therefore show as two
    // swapped numbers.
    engine.calculateMachiningParameters = [](double, double, int, bool, auto*... results) {
        int next = 10;
        ((*results = ++next), ...);
    };
    // 256 has a zero low byte. It gives true only if the whole int is compared with zero; cut down
    // to one byte, it would give false.
    EXPECT_EQ(QxBraskCalcMachineParms(256, &machine), 0);
    EXPECT_EQ(QxBraskCalcMachineParms(0, &machine), 0);
    EXPECT_EQ(takeCalls(), (Lines{"calculateMachiningParameters(1.5, 2.5, 3, true)",
                                  "calculateMachiningParameters(1.5, 2.5, 3, false)"}));

    // The three inputs must come out as they went in. Of the seven results, the one at 0x20 is an
    // int and the others are doubles. Both calls write the same numbers, because the count starts
    // again at 10 each time.
    const Values expected = {{0x00, 1.5},  {0x08, 2.5},  {0x10, 3},    {0x18, 11.0}, {0x20, 12},
                             {0x28, 13.0}, {0x30, 14.0}, {0x38, 15.0}, {0x40, 16.0}, {0x48, 17.0}};
    EXPECT_EQ(bytesOf(machine), bytesOf(recordOf<MachineParmsRecord>(expected)));
}

TEST_F(Calculations, CuttingInputsAreSentUnderTheirKeysInOrder)
{
    Lines sent;
    engine.computeCuttingParameters = [&](const auto& parameters, auto* results) {
        sent = show(parameters);
        // The result set has to reach the engine empty; otherwise a result that the engine never
        // set could pass for one of its own.
        EXPECT_EQ(show(*results), Lines{});
        return 0;
    };
    // -6 shows that the units are neither checked nor mapped: the same number is expected under
    // "Units" below.
    EXPECT_EQ(QxBraskComputeCuttingParameters(-6, &input, &output), 0);
    EXPECT_EQ(takeCalls(), Lines{"computeCuttingParameters()"});

    // The expected text is read from the input record itself, so each row ties a key to an offset
    // and a type. An int and a double print differently, as 0 and 0.0, so a value sent with the
    // wrong type fails as well.
    const auto intAt = [&](std::size_t offset) { return show(at<int>(input, offset)); };
    const auto doubleAt = [&](std::size_t offset) { return show(at<double>(input, offset)); };
    // The order counts too. "Units" comes between the fields at 0x1c and 0x20, although it is an
    // argument and has no place in the record.
    const Lines expected = {
        "Part Material Type = " + intAt(0x00),
        "Part Material Hardness Type = " + intAt(0x04),
        "Part Material Hardness = " + doubleAt(0x08),
        "Tool Coating Type = " + intAt(0x10),
        "Part Holding Type = " + intAt(0x14),
        "Tool Holder Type = " + intAt(0x18),
        "Aggressiveness Type = " + intAt(0x1c),
        "Units = -6",
        "Tool Num Flutes = " + intAt(0x20),
        "Maximum Spindle Speed = " + intAt(0x24),
        "Maximum Feedrate = " + doubleAt(0x28),
        "Tool Length of Cut = " + doubleAt(0x30),
        "Tool Stick Out Length = " + doubleAt(0x38),
        "Tool Diameter = " + doubleAt(0x40),
        "Machine Taper Type = " + intAt(0x48),
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(Calculations, CuttingResultsLandInTheirFieldsWhateverTheEngineReturns)
{
    // The engine returns -1 and the export still gives 0: the engine's status is not passed on,
    // and the results are copied all the same.
    engine.computeCuttingParameters = [](const auto&, auto* results) {
        // A parameter keeps the type that it was set with, so the whole numbers here are ints on
        // purpose and the fractions doubles.
        results->setParameter("Depth of Cut", 1.5);
        results->setParameter("Stepover", 2.5);
        results->setParameter("Spindle Speed", 3);
        results->setParameter("Feedrate", 4.5);
        results->setParameter("Spindle Speed Limited", 5);
        results->setParameter("Feedrate Limited", 6);
        results->setParameter("Ramp Angle", 7.5);
        results->setParameter("Ramp Spindle Speed", 8);
        results->setParameter("Ramp Feedrate", 9.5);
        return -1;
    };
    EXPECT_EQ(QxBraskComputeCuttingParameters(0, &input, &output), 0);

    // Nothing is listed at 0x10 or 0x20, so the bytes there must stay as they were before the
    // call.
    const Values expected = {{0x00, 1.5}, {0x08, 2.5}, {0x18, 3}, {0x28, 4.5}, {0x30, 5},
                             {0x34, 6},   {0x38, 7.5}, {0x40, 8}, {0x48, 9.5}};
    EXPECT_EQ(bytesOf(output), bytesOf(recordOf<CuttingParamsOutput>(expected)));
}

TEST_F(Calculations, AMissingOrDifferentlyTypedResultLeavesItsFieldAlone)
{
    // A double for an int field, an int for a double field and a string for a double field: none
    // is converted, each is passed over like a missing result. Only the 9.5 at 0x48 has the right
    // type and arrives, and the call still succeeds.
    engine.computeCuttingParameters = [](const auto&, auto* results) {
        results->setParameter("Spindle Speed", 3.0);
        results->setParameter("Feedrate", 4);
        results->setParameter("Stepover", std::string("2.5"));
        results->setParameter("Ramp Feedrate", 9.5);
        return 0;
    };
    EXPECT_EQ(QxBraskComputeCuttingParameters(0, &input, &output), 0);
    EXPECT_EQ(bytesOf(output), bytesOf(recordOf<CuttingParamsOutput>({{0x48, 9.5}})));
}

TEST_F(Calculations, ConversionsPassTheirArgumentsOnInOrder)
{
    int next = 10;
    // One generic lambda serves all four functions, as the result pointer may be to an int or a
    // double. They share the counter, so the answers 11 to 16 also show which call produced which
    // result.
    const auto answer = [&](auto, auto, auto, auto* result) { *result = ++next; };
    engine.convertFromSpindleSpeedToSurfaceSpeed = answer;
    engine.convertFromSurfaceSpeedToSpindleSpeed = answer;
    engine.convertFromFeedrateSpindleSpeedToFeedPerTooth = answer;
    engine.convertFromFeedrateFeedPerToothToSpindleSpeed = answer;

    std::vector<double> doubles(3);
    std::vector<int> ints(3);
    EXPECT_EQ(QxBraskCnvtSpindleSpd2SrfSpd(0, 2, 3.5, &doubles.at(0)), 0);
    // As a flag, 256 must give true again, and so must the -1 further down; 0 gives false.
    EXPECT_EQ(QxBraskCnvtSpindleSpd2SrfSpd(256, 0, -1, &doubles.at(1)), 0);
    EXPECT_EQ(QxBraskCnvtFdSpindleSpd2FeedPerTooth(4.5, 5, 6, &doubles.at(2)), 0);
    EXPECT_EQ(QxBraskCnvtSrfSpd2SpindleSpd(0, 2.5, 3.5, &ints.at(0)), 0);
    EXPECT_EQ(QxBraskCnvtSrfSpd2SpindleSpd(-1, 0, -1, &ints.at(1)), 0);
    EXPECT_EQ(QxBraskCnvtFdFeedPerTooth2SpindleSpd(4.5, 5.5, 6, &ints.at(2)), 0);

    // "2" against "2.5" and "0" against "0.0" show the types: the spindle speed goes in as an int,
    // the surface speed as a double.
    EXPECT_EQ(takeCalls(), (Lines{
                               "convertFromSpindleSpeedToSurfaceSpeed(false, 2, 3.5)",
                               "convertFromSpindleSpeedToSurfaceSpeed(true, 0, -1.0)",
                               "convertFromFeedrateSpindleSpeedToFeedPerTooth(4.5, 5, 6)",
                               "convertFromSurfaceSpeedToSpindleSpeed(false, 2.5, 3.5)",
                               "convertFromSurfaceSpeedToSpindleSpeed(true, 0.0, -1.0)",
                               "convertFromFeedrateFeedPerToothToSpindleSpeed(4.5, 5.5, 6)",
                           }));
    EXPECT_EQ(doubles, (std::vector<double>{11, 12, 13}));
    EXPECT_EQ(ints, (std::vector<int>{14, 15, 16}));
}

TEST_F(Calculations, ANullPointerGives1AndTheEngineIsNotCalled)
{
    EXPECT_EQ(QxBraskCalcMachineParms(0, nullptr), 1);
    // This function takes two pointers, so each is null once while the other is valid.
    EXPECT_EQ(QxBraskComputeCuttingParameters(0, nullptr, &output), 1);
    EXPECT_EQ(QxBraskComputeCuttingParameters(0, &input, nullptr), 1);
    EXPECT_EQ(QxBraskCnvtSpindleSpd2SrfSpd(1, 1, 1, nullptr), 1);
    EXPECT_EQ(QxBraskCnvtSrfSpd2SpindleSpd(1, 1, 1, nullptr), 1);
    EXPECT_EQ(QxBraskCnvtFdSpindleSpd2FeedPerTooth(1, 1, 1, nullptr), 1);
    EXPECT_EQ(QxBraskCnvtFdFeedPerTooth2SpindleSpd(1, 1, 1, nullptr), 1);
    // An empty log proves that the pointers are checked before the engine is reached, not after.
    EXPECT_EQ(takeCalls(), Lines{});
}

TEST_F(Calculations, AnExceptionFromTheEngineGives1)
{
    const auto expectFailure = [&](int status) {
        // The status was worked out before this body runs, so the log already holds the call in
        // question and can go into the failure message.
        const Lines calls = takeCalls();
        EXPECT_EQ(status, 1) << testing::PrintToString(calls);
    };
    double real = 0;
    int whole = 0;
    failingCall = 1;
    expectFailure(QxBraskCalcMachineParms(0, &machine));
    expectFailure(QxBraskComputeCuttingParameters(0, &input, &output));
    expectFailure(QxBraskCnvtSpindleSpd2SrfSpd(1, 1, 1, &real));
    expectFailure(QxBraskCnvtSrfSpd2SpindleSpd(1, 1, 1, &whole));
    expectFailure(QxBraskCnvtFdSpindleSpd2FeedPerTooth(1, 1, 1, &real));
    expectFailure(QxBraskCnvtFdFeedPerTooth2SpindleSpd(1, 1, 1, &whole));
}

} // namespace
