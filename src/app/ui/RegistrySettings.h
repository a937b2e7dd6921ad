#pragma once

#include "app/ProgramSettings.h"

#include <QSettings>

// The program's per-user settings store: organisation "Halvex", application
// "Torvi", group "2022". Texts are stored as strings, integers as numbers and
// the binary reals as 8-byte arrays.
class TRegistrySettings : public ISettingsStore {
public:
    TRegistrySettings();

    QString FileName() const { return fSettings.fileName(); }

    bool KeyExists() const override;
    bool ValueExists(const std::string& name) const override;
    int ReadInteger(const std::string& name) const override;
    std::string ReadString(const std::string& name) const override;
    double ReadBinaryDouble(const std::string& name) const override;
    void WriteInteger(const std::string& name, int value) override;
    void WriteString(const std::string& name, const std::string& value) override;
    void WriteBinaryDouble(const std::string& name, double value) override;

private:
    QVariant Value(const std::string& name) const;
    [[noreturn]] static void RaiseWrongKind(const std::string& name);

    QSettings fSettings;
};
