/*
 * Words the failure message, passing both names through PrintableText and breaking the line with
 * "\r".
 */
#include "platform/EditorFailure.h"

#include "platform/PrintableText.h"

std::string TextEditorFailureText(const std::string& editor, const std::string& fileName) {
    return "An error occurred in running the Word Processor\r\"" + PrintableText(editor) +
           "\" could not be started for " + PrintableText(fileName) + ".";
}
