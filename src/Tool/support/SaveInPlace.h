// The save's way for a writable file in a folder that is not: the content is gathered in a
// spool, an unnamed file outside the folder, and copied over the file only once the file's new
// size is reserved, so a full disk or a size limit refuses the save before a byte changes.
#pragma once

// An unnamed read-write file in $TMPDIR (or /tmp), or in memory where that cannot be made;
// -1 with errno on failure.
int OpenSpool();

// Reserves the spool's size in `target`, then copies the spool over it and cuts it to that
// size and flushes it, with SIGINT, SIGTERM and SIGHUP held. 0, or the error number.
int CopySpoolOver(int spool, int target);
