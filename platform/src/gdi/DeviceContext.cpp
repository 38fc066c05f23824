#include "gdi/DeviceContext.h"

#include "core/WindowBacking.h"
#include "ddraw/PixelConvert.h"

#include <cstring>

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

namespace {

bool WindowTarget(DeviceContext* dc, PixelImage* image) {
    PixelBuffer shown;
    if (!GetWindowBacking(dc->window, &shown)) return false;
    *image = ImageOf(shown);
    dc->isStaged = shown.covered;
    if (!shown.covered) return true;
    const std::size_t rowBytes = static_cast<std::size_t>(shown.width) * shown.bitsPerPixel / 8;
    dc->staging.resize(rowBytes * shown.height);
    for (int y = 0; y < shown.height; ++y)
        std::memcpy(dc->staging.data() + rowBytes * y, image->Row(y), rowBytes);
    image->bits = dc->staging.data();
    image->pitch = static_cast<int>(rowBytes);
    dc->staged = *image;
    return true;
}

void PutBackStaged(const DeviceContext* dc, const RECT& area) {
    DrawWindowPixels(dc->window, area, [dc](const PixelBuffer& part, const RECT& where) {
        ConvertPixels(dc->staged, where.left, where.top, ImageOf(part), 0, 0, part.width, part.height);
    });
}

}  // namespace

bool TargetOf(DeviceContext* dc, PixelImage* image) {
    switch (dc->kind) {
        case DeviceContext::Kind::Window: return WindowTarget(dc, image);
        case DeviceContext::Kind::Surface: *image = dc->surfaceImage; return true;
        case DeviceContext::Kind::Memory: *image = dc->bitmap->Image(); return true;
    }
    return false;
}

void TargetChanged(const DeviceContext* dc, const RECT& area) {
    if (dc->kind != DeviceContext::Kind::Window) return;
    if (dc->isStaged)
        PutBackStaged(dc, area);
    else
        WindowBackingChanged(dc->window, &area);
}

}  // namespace platform
