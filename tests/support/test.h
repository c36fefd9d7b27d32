// What every test includes: doctest, and the few aids that tests share.
#pragma once

#include "support/io/bytes.h"

#include <doctest/doctest.h>

#include <functional>
#include <ostream>
#include <string>

namespace kavel::test {

// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // With its closing separator.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

// These fail the test when the file cannot be read or written.
std::string fileText(const std::string& path);
void writeText(const std::string& path, std::string_view text);

// Hands a reader the file cut short at many places, and with bytes changed at seeded random places.
// The sanitizers are the judge.
void forEachDamagedCopy(ByteView file, const std::function<void(ByteView)>& read);

} // namespace kavel::test

template <>
struct doctest::StringMaker<std::wstring> {
    static String convert(const std::wstring& text);
};
