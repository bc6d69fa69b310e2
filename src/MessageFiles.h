// The ids of the two message files: the only state that outlives a call.
#pragma once

namespace brask {

// The host core writes these during HvBraskInit.
inline int errorFileId = -1;
inline int messageFileId = -1;

inline int getErrorFileId()
{
    return errorFileId;
}

} // namespace brask
