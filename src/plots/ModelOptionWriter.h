#pragma once

// Writes a dialog's options into the model and marks the model changed when
// one of them held another value: the options go into the input file, so a
// choice must not be lost by closing without the save question, and closing
// without a change must not raise that question.
class TModelOptionWriter {
public:
    template <class T, class U> void Write(T& field, U value) {
        const T stored = static_cast<T>(value);
        fChanged = fChanged || field != stored;
        field = stored;
    }
    // Marks the model changed when a value differed; true when one did.
    bool Finish() const;

private:
    bool fChanged = false;
};
