#pragma once

#include <string>

// Where core code reports what the user must see. The GUI installs a sink that
// shows modal message boxes over the main window (and queues the messages of
// worker threads to the GUI thread); tests install a sink that records them.
enum class TMessageKind { Information, Warning, Error };

enum class TMessageAnswer { Yes, No, Cancel, Ok };

enum class TMessageButtons { Ok, YesNo, YesNoCancel, OkCancel };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    virtual void Show(TMessageKind kind, const std::string& text) = 0;
    virtual TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) = 0;
};

// The sink in use; messages go to standard error until one is installed.
// The first of the buttons: the answer of a sink that asks nobody.
TMessageAnswer FirstAnswer(TMessageButtons buttons);

IMessageSink& MessageSink();

// Installs a sink (nullptr restores the default) and returns the previous one.
// The sink is not owned.
IMessageSink* SetMessageSink(IMessageSink* sink);

void ShowMessage(TMessageKind kind, const std::string& text);
void ShowInformation(const std::string& text);
void ShowWarning(const std::string& text);
void ShowError(const std::string& text);
TMessageAnswer AskUser(const std::string& text, TMessageButtons buttons);
