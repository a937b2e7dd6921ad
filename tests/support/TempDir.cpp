/*
 * Creates a randomly named folder under the system's temporary directory and deletes it again.
 */
#include "support/TempDir.h"

#include <random>

TTempDir::TTempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    do {
        fPath = base / ("torvi-test-" + std::to_string(device()));
    } while (std::filesystem::exists(fPath));
    std::filesystem::create_directories(fPath);
}

TTempDir::~TTempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
}

std::string FixturePath(const std::string& relative) {
    return (std::filesystem::path(TORVI_TEST_DATA_DIR) / relative).string();
}
