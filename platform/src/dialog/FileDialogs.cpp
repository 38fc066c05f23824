/*
 * Carries out open and save requests along one path: check the caller's structure, copy it into a
 * FileDialogRun, show the dialog, and write the answer back. The caller's structure is changed
 * only in that last step.
 */
#include "dialog/FileDialogRun.h"
#include "dialog/FileRequest.h"

#include <cstring>

using namespace platform;

namespace {

FileDialogRun ReadRequest(const OPENFILENAMEA& request, bool save) {
    FileDialogRun run;
    run.owner = request.hwndOwner;
    run.save = save;
    run.filters = ReadFilterList(request.lpstrFilter);
    // The request counts filters from 1 and the run from 0: 3 becomes 2, and 0 falls back to the
    // first. RunRequest adds the 1 again.
    run.filterIndex = request.nFilterIndex > 0 ? static_cast<int>(request.nFilterIndex) - 1 : 0;
    // The length is capped at nMaxFile, so a buffer without a terminator is not read past its end.
    run.initialName.assign(request.lpstrFile, strnlen(request.lpstrFile, request.nMaxFile));
    if (request.lpstrInitialDir) run.initialFolder = request.lpstrInitialDir;
    if (request.lpstrTitle) run.title = request.lpstrTitle;
    if (request.lpstrDefExt) run.defaultExtension = request.lpstrDefExt;
    run.flags = request.Flags;
    return run;
}

BOOL RunRequest(LPOPENFILENAMEA request, bool save) {
    if (!request || request->lStructSize != sizeof(OPENFILENAMEA)) {
        SetFileDialogError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!request->lpstrFile || request->nMaxFile == 0) {
        SetFileDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // Clears what an earlier request left, so a cancel does not report an old failure.
    SetFileDialogError(0);
    const FileDialogRun run = ReadRequest(*request, save);
    std::string chosen;
    int filter = 0;
    if (!RunFileDialog(run, &chosen, &filter)) return FALSE;
    return StoreChoice(*request, chosen, static_cast<DWORD>(filter + 1)) ? TRUE : FALSE;
}

}  // namespace

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA request) { return RunRequest(request, false); }

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA request) { return RunRequest(request, true); }

DWORD WINAPI CommDlgExtendedError() { return GetFileDialogError(); }
