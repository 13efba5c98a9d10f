// The split files once the scan is over: every one but the target of the
// conversions is complete, so it is saved to disk at once and a stop of the
// run from here on (a signal, a failed conversion) no longer touches it.
#ifndef RECXLATE_RUN_SETTLE_SPLIT_FILES_H_
#define RECXLATE_RUN_SETTLE_SPLIT_FILES_H_

// Saves the split files that the keyword's conversions do not append to
// and marks them filled; the target stays open and being filled.
void SettleSplitFiles();

#endif  // RECXLATE_RUN_SETTLE_SPLIT_FILES_H_
