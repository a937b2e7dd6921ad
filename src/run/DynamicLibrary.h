#pragma once

#include "platform/Exception.h"

#include <string>

// Errors of a dynamically loaded library. The message is the text shown to the
// user.
class EDLLError : public Exception {
public:
    using Exception::Exception;
};

// The library file exists but could not be loaded (not a library for this
// machine, a library it needs is missing, or its initialisation failed).
class EInitError : public EDLLError {
public:
    using EDLLError::EDLLError;
};

// The library file does not exist.
class EFileNotFoundError : public EDLLError {
public:
    using EDLLError::EDLLError;
};

// A procedure was asked of a library that is not open.
class EDLLNotOpenError : public EDLLError {
public:
    using EDLLError::EDLLError;
};

// A shared library loaded at run time by its file name (dlopen). The library
// stays loaded while the object is open; the destructor closes it. One object
// holds at most one library.
class TDynamicLibrary {
public:
    TDynamicLibrary() = default;
    explicit TDynamicLibrary(std::string fileName);
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fFileName; }
    // Only while the library is closed.
    void SetFileName(const std::string& fileName);

    // Loads the library. Raises EFileNotFoundError when the file does not
    // exist, EInitError when it cannot be loaded, and EDLLError when this
    // object already holds an open library.
    void Open();
    // Unloads the library; nothing when it is not open.
    void Close();
    bool IsOpen() const { return fHandle != nullptr; }

    // The address of the exported procedure. Raises EDLLNotOpenError when the
    // library is not open and EDLLError when it exports no such name.
    void* FindProcedure(const std::string& name) const;

    // The procedure as a pointer of the given function type.
    template <class TFunction> TFunction* FindFunction(const std::string& name) const {
        return reinterpret_cast<TFunction*>(FindProcedure(name));
    }

private:
    std::string fFileName;
    void* fHandle = nullptr;
};
