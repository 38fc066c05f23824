#include <resources/Registry.h>

#include <map>
#include <tuple>

namespace platform {

namespace {

using Key = std::tuple<HINSTANCE, WORD, WORD>;

// Built on first use, so that registrations from static initialisers find it ready.
std::map<Key, const void*>& Table() {
    static std::map<Key, const void*> table;
    return table;
}

}  // namespace

void RegisterResource(HINSTANCE instance, WORD type, WORD number, const void* data) {
    Table()[Key(instance, type, number)] = data;
}

const void* FindResource(HINSTANCE instance, WORD type, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    auto found = Table().find(Key(instance, type, static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name))));
    return found == Table().end() ? nullptr : found->second;
}

HINSTANCE ModuleInstance() {
    // The classic image base of a program module: any fixed, non-null value serves.
    return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x400000));
}

}  // namespace platform
