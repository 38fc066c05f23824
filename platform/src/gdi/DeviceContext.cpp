/*
 * Creates, looks up and frees device contexts and keeps the set of live ones, which both the
 * handle check and the search for selected objects use. A handle is the context's own address, so
 * the set is asked before the pointer is followed. Drawing code gets its pixels here, writes them,
 * and then reports the changed area, which has an effect for window contexts alone.
 */
#include "gdi/DeviceContext.h"

#include "core/WindowBacking.h"

#include <unordered_set>

namespace platform {

namespace {

std::unordered_set<DeviceContext*>& LiveContexts() {
    static std::unordered_set<DeviceContext*> live;
    return live;
}

}  // namespace

DeviceContext* NewDeviceContext(DeviceContext::Kind kind) {
    auto* dc = new DeviceContext;
    dc->kind = kind;
    dc->pen = GetStockObject(BLACK_PEN);
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->font = GetStockObject(SYSTEM_FONT);
    if (kind == DeviceContext::Kind::Memory) dc->bitmap = DefaultBitmap();
    LiveContexts().insert(dc);
    return dc;
}

void DestroyDeviceContext(DeviceContext* dc) {
    // The stock default bitmap records no owner, so the comparison leaves it untouched.
    if (dc->bitmap && dc->bitmap->selectedInto == dc) dc->bitmap->selectedInto = nullptr;
    LiveContexts().erase(dc);
    delete dc;
}

DeviceContext* FindDeviceContext(HDC handle) {
    auto* dc = reinterpret_cast<DeviceContext*>(handle);
    if (handle && LiveContexts().count(dc)) return dc;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

bool SelectedAnywhere(HGDIOBJ object) {
    for (const DeviceContext* dc : LiveContexts())
        if (dc->pen == object || dc->brush == object || dc->font == object || dc->bitmap == object) return true;
    return false;
}

bool TargetOf(DeviceContext* dc, PixelImage* image) {
    switch (dc->kind) {
        case DeviceContext::Kind::Window: return GetWindowBacking(dc->window, image);
        case DeviceContext::Kind::Surface: *image = dc->surfaceImage; return true;
        // A memory context holds a bitmap from its creation on, and selecting replaces it without
        // ever clearing it, so the pointer is not null here.
        case DeviceContext::Kind::Memory: *image = dc->bitmap->Image(); return true;
    }
    return false;
}

void TargetChanged(const DeviceContext* dc, const RECT& area) {
    if (dc->kind == DeviceContext::Kind::Window) WindowBackingChanged(dc->window, &area);
}

}  // namespace platform
