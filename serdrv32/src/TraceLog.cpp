// The trace log: filled in with the trace implementation.
