// A numbered list of pictures, created in one piece and owned by the list.
#pragma once

#include "Tool/graphics/cPicture.h"

class cPictureArray {
public:
    // The most pictures one list holds. Map cells name tiles by 16-bit index, so more
    // pictures could never be of use; a larger count is refused before anything is allocated.
    static constexpr int kMaxCount = 65536;

    cPictureArray();
    virtual ~cPictureArray();
    cPictureArray(const cPictureArray&) = delete;
    cPictureArray& operator=(const cPictureArray&) = delete;
    // Takes over the other list's pictures; the other list is left empty.
    cPictureArray& operator=(cPictureArray&& other);

    // Clears the list, then makes `count` empty pictures; false, with an empty list, for a
    // negative count or an array that cannot be had.
    bool Create(int count);
    // Gives up the surfaces the pictures own, then destroys the pictures.
    virtual void Clear();
    // Picture `index`; picture 0 for an index outside the list; null when the list is empty.
    cPicture* Get(int index);
    int GetCount() const { return m_Count; }

private:
    cPicture* m_pPictures;
    int m_Count;
};
