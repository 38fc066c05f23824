/*
 * Owns one block of pictures and keeps the count nonzero only while that block exists, so Clear
 * and Get can go by the count alone.
 */
#include "Tool/tiles/cPictureArray.h"

#include <new>

cPictureArray::cPictureArray() : m_pPictures(nullptr), m_Count(0) {}

cPictureArray::~cPictureArray() {
    cPictureArray::Clear();
}

cPictureArray& cPictureArray::operator=(cPictureArray&& other) {
    if (this != &other) {
        Clear();
        m_pPictures = other.m_pPictures;
        m_Count = other.m_Count;
        // Without emptying the other list, both destructors would release and delete the same
        // block.
        other.m_pPictures = nullptr;
        other.m_Count = 0;
    }
    return *this;
}

bool cPictureArray::Create(int count) {
    Clear();
    if (count < 0 || count > kMaxCount) return false;
    if (count == 0) return true;
    m_pPictures = new (std::nothrow) cPicture[count];
    if (m_pPictures == nullptr) return false;
    // Set only after the allocation succeeded, so a failed Create leaves an empty list.
    m_Count = count;
    return true;
}

void cPictureArray::Clear() {
    for (int i = 0; i < m_Count; ++i) m_pPictures[i].Release();
    delete[] m_pPictures;
    m_pPictures = nullptr;
    m_Count = 0;
}

cPicture* cPictureArray::Get(int index) {
    if (m_Count == 0) return nullptr;
    if (index < 0 || index >= m_Count) return &m_pPictures[0];
    return &m_pPictures[index];
}
