#pragma once

#include "model/DialogFactories.h"

#include <map>
#include <string>
#include <vector>

// A dialog that records what is done to it: its fields keep what is set, and
// each action (Set name, ShowModal, Show) goes into Log. A modal showing
// closes it, as the user would; CloseNow closes one shown without blocking.
class TFakeDialog : public IDialogWindow {
public:
    explicit TFakeDialog(std::vector<std::string>& log) : fLog(log) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        fLog.push_back("Set " + name);
        Fields[name] = value;
    }
    TDialogValue Field(const std::string& name) const override { return Fields.at(name); }
    void ShowModal() override {
        fLog.push_back("ShowModal");
        fClosed = true;
    }
    void Show() override { fLog.push_back("Show"); }
    bool Closed() const override { return fClosed; }
    void CloseNow() { fClosed = true; }

    std::map<std::string, TDialogValue> Fields;

private:
    std::vector<std::string>& fLog;
    bool fClosed = false;
};

// Registers a factory of fake dialogs under a name while it lives; the
// dialogs made are counted, the last one kept at hand.
class TFakeDialogFactory {
public:
    TFakeDialogFactory(std::string name, std::vector<std::string>& log)
        : fName(std::move(name)), fPrevious(RegisterDialogFactory(fName, [this, &log] {
              ++Made;
              auto dialog = std::make_unique<TFakeDialog>(log);
              Last = dialog.get();
              log.push_back("Create");
              return dialog;
          })) {}
    ~TFakeDialogFactory() { RegisterDialogFactory(fName, std::move(fPrevious)); }
    TFakeDialogFactory(const TFakeDialogFactory&) = delete;
    TFakeDialogFactory& operator=(const TFakeDialogFactory&) = delete;

    int Made = 0;
    TFakeDialog* Last = nullptr;

private:
    std::string fName;
    TDialogFactory fPrevious;
};
