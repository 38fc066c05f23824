// Objects of the layer behind opaque handles: each handle is a number given out once, so a
// stale handle finds nothing instead of freed memory.
#pragma once

#include <windows.h>

#include <map>
#include <memory>

namespace platform {

template <class Object, class Handle>
class HandleTable {
public:
    explicit HandleTable(ULONG_PTR first) : next_(first) {}

    Handle Add(std::unique_ptr<Object> object) {
        ULONG_PTR value = next_;
        next_ += 4;
        objects_[value] = std::move(object);
        return reinterpret_cast<Handle>(value);
    }

    Object* Find(Handle handle) const {
        auto found = objects_.find(reinterpret_cast<ULONG_PTR>(handle));
        return found == objects_.end() ? nullptr : found->second.get();
    }

    void Remove(Handle handle) { objects_.erase(reinterpret_cast<ULONG_PTR>(handle)); }

    // In the order the handles were given out.
    const std::map<ULONG_PTR, std::unique_ptr<Object>>& All() const { return objects_; }

private:
    std::map<ULONG_PTR, std::unique_ptr<Object>> objects_;
    ULONG_PTR next_;
};

}  // namespace platform
