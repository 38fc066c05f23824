// Reference counting for the layer's DirectDraw objects: the object deletes itself when its
// last reference is released.
#pragma once

#include <ddraw.h>

namespace platform {

template <typename Interface>
class RefCounted : public Interface {
public:
    ULONG AddRef() override { return ++references_; }

    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~RefCounted() = default;

    // Answers IUnknown and the object's own interface `own`.
    HRESULT Query(REFIID iid, const IID& own, void** object) {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == own) {
            AddRef();
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

private:
    ULONG references_ = 1;
};

}  // namespace platform
