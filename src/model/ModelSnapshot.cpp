/*
 * Keeps a model as the text of its own input file and restores the tables by running that text
 * through the ordinary file reader with messages silenced.
 */
#include "model/ModelSnapshot.h"

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace {

// Takes the messages of a reading that repeats what the user has seen.
class TSilentSink : public IMessageSink {
public:
    // The previous sink comes back in the destructor, so it is reinstated even when the reading
    // throws.
    TSilentSink() : fPrevious(SetMessageSink(this)) {}
    ~TSilentSink() override { SetMessageSink(fPrevious); }
    TSilentSink(const TSilentSink&) = delete;
    TSilentSink& operator=(const TSilentSink&) = delete;

    void Show(TMessageKind, const std::string&) override {}
    TMessageAnswer Ask(const std::string&, TMessageButtons) override {
        return TMessageAnswer::Cancel;
    }

private:
    IMessageSink* fPrevious;
};

} // namespace

std::optional<TModelSnapshot> TModelSnapshot::Take(TGroupData& Model) {
    const std::string version = Model.Version;
    try {
        std::string text = Cp1252ToUtf8(Model.FileBytes());
        // Version is put back on the failure path too, so taking a snapshot leaves it unchanged
        // either way.
        Model.Version = version;
        return TModelSnapshot(std::move(text));
    } catch (const Exception&) {
        Model.Version = version;
        return std::nullopt;
    }
}

bool TModelSnapshot::Restore() const {
    const TSilentSink silent;
    try {
        const auto model = TGroupData::CreateFromText("snapshot", fText);
        return model && model->FileReadCompletely;
    } catch (const Exception&) {
        return false;
    }
}
