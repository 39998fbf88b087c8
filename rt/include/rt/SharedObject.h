#pragma once
// The local persistent object store: named entries, each an object whose members survive restarts.
//
// An entry lives in the storage folder as "shared/<name>.amf3", its object written as one AMF 3 value.
// Names follow the path rules of rt/Files.h ("a/b" is allowed, ".." is not). getLocal reads the entry
// afresh on every call; an entry that was never flushed, or whose file cannot be read as an object,
// opens empty (the latter with a trace line). Nothing is written until flush().
#include <memory>
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {

class SharedObject {
public:
    enum class FlushStatus { Flushed, Failed };

    // The entry, or null (traced) when the name is refused.
    static std::shared_ptr<SharedObject> getLocal(std::string_view name);

    const std::string& name() const { return name_; }
    // The members to read and change; flush() stores them.
    ObjectData& data() { return *data_; }

    // Writes the entry now, atomically; Failed (traced) when it could not be written.
    FlushStatus flush();
    // Empties the data and deletes the stored entry.
    void clear();

    explicit SharedObject(std::string name);

private:
    std::string name_;
    std::string path_;
    std::shared_ptr<ObjectData> data_;
};

}  // namespace rt
