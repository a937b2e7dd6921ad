#pragma once

#include <string>
#include <utility>

// A picture as a form resource stores it: the encoded image, which only the
// GUI decodes and shows. Empty data is no picture.
class TPicture {
public:
    TPicture() = default;
    explicit TPicture(std::string data) : fData(std::move(data)) {}

    const std::string& Data() const { return fData; }
    bool Empty() const { return fData.empty(); }

    friend bool operator==(const TPicture&, const TPicture&) = default;

private:
    std::string fData;
};
