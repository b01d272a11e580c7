// Implemented with the helpers of vexacommon.
