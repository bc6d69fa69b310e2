// The engine's two calculators.
#include "Failure.h"
#include "ParameterSetter.h"
#include "VoluMill2xKeys.h"

#include <VoluMillEngines.h>
#include <brask/Brask.h>

using namespace brask;

namespace {

namespace key = VoluMill2xKeys;

// Each value goes in with the type of its record field, so changing a field from int to double
// also changes what is stored under that key. The units come from the caller's separate argument,
// not from the record.
void setParameters(util::Parameterized& parameters, int units, const CuttingParamsInput& input)
{
    const auto set = parameterSetter(parameters);
    set(key::partMaterialType, input.partMaterialType);
    set(key::partMaterialHardnessType, input.partMaterialHardnessType);
    set(key::partMaterialHardness, input.partMaterialHardness);
    set(key::toolCoatingType, input.toolCoatingType);
    set(key::partHoldingType, input.partHoldingType);
    set(key::toolHolderType, input.toolHolderType);
    set(key::aggressivenessType, input.aggressivenessType);
    set(key::units, units);
    set(key::toolNumFlutes, input.toolNumFlutes);
    set(key::maximumSpindleSpeed, input.maximumSpindleSpeed);
    set(key::maximumFeedrate, input.maximumFeedrate);
    set(key::toolLengthOfCut, input.toolLengthOfCut);
    set(key::toolStickOutLength, input.toolStickOutLength);
    set(key::toolDiameter, input.toolDiameter);
    set(key::machineTaperType, input.machineTaperType);
}

// A key that is missing, or that holds another type, leaves its field alone.
void copyResults(const util::Parameterized& results, CuttingParamsOutput& output)
{
    results.getParameter(key::spindleSpeed, &output.spindleSpeed);
    results.getParameter(key::feedrate, &output.feedrate);
    results.getParameter(key::stepover, &output.stepover);
    results.getParameter(key::depthOfCut, &output.depthOfCut);
    results.getParameter(key::spindleSpeedLimited, &output.spindleSpeedLimited);
    results.getParameter(key::feedrateLimited, &output.feedrateLimited);
    results.getParameter(key::rampAngle, &output.rampAngle);
    results.getParameter(key::rampSpindleSpeed, &output.rampSpindleSpeed);
    results.getParameter(key::rampFeedrate, &output.rampFeedrate);
}

} // namespace

int QxBraskCalcMachineParms(int flag, MachineParmsRecord* record)
{
    return statusOf([&] {
        // The check runs inside statusOf, so a null record comes back to the host as 1 instead of
        // an exception.
        MachineParmsRecord& r = required(record, sourceFile2x);
        // Inputs and results share one record, and the engine gets the addresses of the seven
        // result fields. Nothing is held back in locals, so whatever it has stored before a throw
        // stays there.
        exchange::calculateMachiningParameters(r.input1, r.input2, r.input3, flag != 0, &r.result1,
                                               &r.result2, &r.result3, &r.result4, &r.result5,
                                               &r.result6, &r.result7);
    });
}

int QxBraskComputeCuttingParameters(int units, const CuttingParamsInput* input,
                                    CuttingParamsOutput* output)
{
    return statusOf([&] {
        // Both pointers are checked before the engine runs, so a null output costs no calculation.
        if (input == nullptr || output == nullptr) {
            throw HV::HvException(sourceFile2x, __LINE__);
        }
        util::Parameterized parameters;
        util::Parameterized results;
        setParameters(parameters, units, *input);
        exchange::computeCuttingParameters(parameters, &results); // its result has no known meaning
        // The host's record is touched only after the engine has returned; a throw before this
        // line leaves it as it was.
        copyResults(results, *output);
    });
}
