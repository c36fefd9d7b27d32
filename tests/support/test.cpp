// The aids that tests share.
#include "tests/support/test.h"

#include "support/io/file.h"
#include "support/io/path.h"

#include <filesystem>
#include <random>

namespace kavel::test {

TempFolder::TempFolder() {
    std::random_device random;
    std::filesystem::path folder;
    do
        folder = std::filesystem::temp_directory_path() / ("kavel" + std::to_string(random()));
    while (!std::filesystem::create_directory(folder));
    path_ = asFolder(folder.string());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string fileText(const std::string& path) {
    const std::optional<Bytes> bytes = readFile(path);
    REQUIRE_MESSAGE(bytes, "cannot read ", path);
    return std::string(asText(*bytes));
}

void writeText(const std::string& path, std::string_view text) {
    REQUIRE_MESSAGE(replaceFile(path, asBytes(text)), "cannot write ", path);
}

void forEachDamagedCopy(ByteView file, const std::function<void(ByteView)>& read) {
    constexpr std::size_t cuts = 200;
    constexpr int mutations = 400;
    constexpr std::size_t headerSize = 64;
    for (std::size_t size = 0; size < file.size(); size += size < headerSize ? 1 : file.size() / cuts + 1)
        read(Bytes(file.begin(), file.begin() + size));

    std::mt19937 random(1);
    for (int round = 0; round < mutations && !file.empty(); ++round) {
        Bytes copy(file.begin(), file.end());
        const std::size_t reach = round % 2 ? copy.size() : std::min(copy.size(), headerSize);
        for (int changes = 1 + round % 3; changes > 0; --changes)
            copy[random() % reach] = static_cast<std::byte>(round % 5 ? random() : 0xFF);
        read(copy);
    }
}

} // namespace kavel::test

doctest::String doctest::StringMaker<std::wstring>::convert(const std::wstring& text) {
    const std::u8string utf8 = std::filesystem::path(std::u16string(text.begin(), text.end())).u8string();
    return std::string(utf8.begin(), utf8.end()).c_str();
}
