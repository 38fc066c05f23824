// An object that reads and writes itself through an open file.
#pragma once

class cFile;

class cSerializable {
public:
    virtual ~cSerializable() = default;
    virtual bool Load(cFile& file) = 0;
    virtual bool Save(cFile& file) const = 0;
};
