#pragma once

#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it at the end.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    // The full name of a file in the folder.
    std::string File(const std::string& name) const { return (fPath / name).string(); }

private:
    std::filesystem::path fPath;
};

// The process works in another folder while the object lives.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const std::filesystem::path& folder)
        : fPrevious(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~TWorkingFolder() { std::filesystem::current_path(fPrevious); }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

private:
    std::filesystem::path fPrevious;
};

// The full name of a fixture file under tests/.
std::string FixturePath(const std::string& relative);
