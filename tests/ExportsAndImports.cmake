# The DLL is 32-bit x86, exports ten plain names and no other, and imports its platform.
execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)

foreach(text "file format pei-i386"
        "DLL Name: Quorx_Core.dll" "DLL Name: VoluMillEngines.dll" "DLL Name: VoluMillResources.dll")
    if(NOT dump MATCHES "${text}")
        message(SEND_ERROR "The DLL's headers lack \"${text}\"")
    endif()
endforeach()

string(REGEX MATCH "Name Pointer\\] Table\n([^\n]+\n)*" table "${dump}")
string(REGEX REPLACE "Name Pointer\\] Table|\t\\[ *[0-9]+\\] " "" table "${table}")
string(REGEX MATCHALL "[^\n]+" exports "${table}")
set(expected
    HvBraskInit
    QxBrask2xCalcTpath
    QxBrask3xCalcTpath
    QxBraskCalcMachineParms
    QxBraskCnvtFdFeedPerTooth2SpindleSpd
    QxBraskCnvtFdSpindleSpd2FeedPerTooth
    QxBraskCnvtSpindleSpd2SrfSpd
    QxBraskCnvtSrfSpd2SpindleSpd
    QxBraskComputeCuttingParameters
    QxVoluMill3xDataPurge)
if(NOT exports STREQUAL expected)
    message(SEND_ERROR "The DLL exports: ${exports}")
endif()
