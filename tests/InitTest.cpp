/*
 * Checks that HvBraskInit stops at the first message file it cannot load and returns 1, even for a
 * host answer of -7.
 */
#include "Platform.h"

namespace {

using Init = Platform;

TEST_F(Init, FailsAtTheFirstMessageFileThatIsMissing)
{
    // Copies the loader now, because host.HvErrLoadFile is itself replaced by this lambda below.
    const auto loadMissingFile = [load = host.HvErrLoadFile](const char*, int* fileId) {
        return load("Missing.MSG", fileId);
    };

    host.HvMsgLoadFile = loadMissingFile;
    EXPECT_EQ(HvBraskInit(), 1);
    EXPECT_EQ(takeCalls(), (Lines{"HvErrLoadFile('Brask.ALERT')", "HvMsgLoadFile('Brask.MSG')"}));

    host.HvErrLoadFile = loadMissingFile;
    EXPECT_EQ(HvBraskInit(), 1);
    EXPECT_EQ(takeCalls(), Lines{"HvErrLoadFile('Brask.ALERT')"});
}

TEST_F(Init, AnyNonzeroAnswerGivesExactly1)
{
    host.HvMsgLoadFile = [](const char*, int*) { return -7; };
    EXPECT_EQ(HvBraskInit(), 1);
}

} // namespace
