// Tests of the trace log.
