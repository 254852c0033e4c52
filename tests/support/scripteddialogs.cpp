/*
 * Stands in for the application's dialogs in tests by way of a script. Each `expect` call queues a
 * prompt with the answer to give. Each message box, input box or save dialog that is shown must
 * equal the front of that queue. `take` normalises the shown prompt, logs it and pops the matching
 * expectation. An empty script or a mismatch is a test failure, and the prompt then gets an empty
 * or harmless answer. Expectations still queued at destruction are reported as never shown.
 */
#include "tests/support/scripteddialogs.h"

#include "shell/errorreport.h"

#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace penmoor::testing {

namespace {

// Line breaks and other control characters made visible, so two texts can be told apart.
std::string visible(std::string_view text)
{
    // For example, "a\r\n" and "a\n" print as "a\\r\\n" and "a\\n" in a failure message instead of
    // looking alike.
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '"':
            out += "\\\"";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::string_view nameOf(MessageButtons buttons)
{
    // Any value other than `Ok` is named "Yes/No".
    return buttons == MessageButtons::Ok ? "OK" : "Yes/No";
}

std::string_view nameOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return "no icon";
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::Exclamation:
        return "exclamation";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string_view nameOf(DialogAnswer answer)
{
    switch (answer) {
    case DialogAnswer::Ok:
        return "OK";
    case DialogAnswer::Yes:
        return "Yes";
    case DialogAnswer::No:
        return "No";
    }
    return "?";
}

// The prompt as the user sees it: a box without a title shows the application title.
Prompt asShown(Prompt prompt)
{
    // Save requests keep their title as given; message and input requests have their title passed
    // through `shownTitle`.
    std::visit(
        [](auto& request) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(request)>, SaveFileRequest>) {
                request.title = std::string(shownTitle(request.title));
            }
        },
        prompt);
    return prompt;
}

// What an unscripted box gets: the answer that changes nothing.
DialogAnswer harmlessAnswer(const MessageRequest& request)
{
    return request.buttons == MessageButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
}

} // namespace

std::string describe(const Prompt& prompt)
{
    // Used in every failure message; each text field goes through `visible` so that stray line
    // breaks show.
    struct Describer {
        std::string operator()(const MessageRequest& r) const
        {
            return "message box " + visible(r.text) + ", " + std::string(nameOf(r.buttons)) + ", "
                + std::string(nameOf(r.icon)) + ", title " + visible(r.title) + ", default "
                + std::string(nameOf(r.defaultButton));
        }
        std::string operator()(const InputRequest& r) const
        {
            return "input box " + visible(r.prompt) + ", title " + visible(r.title) + ", default text "
                + visible(r.defaultText);
        }
        std::string operator()(const SaveFileRequest& r) const
        {
            return "save dialog, title " + visible(r.title) + ", filter " + visible(r.filter) + ", folder "
                + visible(r.folder);
        }
    };
    return std::visit(Describer {}, prompt);
}

ScriptedDialogs::~ScriptedDialogs()
{
    for (const Expectation& expectation : m_script) {
        ADD_FAILURE() << "Expected prompt never shown: " << describe(expectation.prompt);
    }
}

ScriptedDialogs& ScriptedDialogs::expect(const MessageRequest& request, DialogAnswer answer)
{
    // The request is stored as shown, so that `take` compares it with the equally normalised
    // prompt.
    m_script.push_back({ asShown(request), answer });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expect(const InputRequest& request, std::string answer)
{
    m_script.push_back({ asShown(request), std::move(answer) });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expect(const SaveFileRequest& request, std::string answer)
{
    // A bare path is wrapped in a SaveFileAnswer whose other field is 0.
    return expect(request, SaveFileAnswer { std::move(answer), 0 });
}

ScriptedDialogs& ScriptedDialogs::expect(const SaveFileRequest& request, SaveFileAnswer answer)
{
    // Not passed through `asShown`, which leaves save requests unchanged anyway.
    m_script.push_back({ request, std::move(answer) });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectErrorReport(std::string_view description, std::string_view location, int line)
{
    // Queues the message box that `errorReportRequest` builds for this description, location and
    // line.
    return expect(errorReportRequest(description, location, line));
}

std::string screenshotRequest()
{
    return "Please email screenshot of this message to " + std::string(kSupportAddress);
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(Prompt shown)
{
    // The prompt is normalised before it is logged and compared, so the log and the comparison
    // both see the title as shown.
    shown = asShown(std::move(shown));
    // The prompt is logged even when it is unexpected, so a test can still inspect everything that
    // was shown.
    m_log.push_back(shown);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected prompt: " << describe(shown);
        return std::nullopt;
    }
    // Only the front expectation is checked, so prompts must come in scripted order. On a mismatch
    // nothing is popped, and the expected prompt is reported again at destruction.
    if (!(m_script.front().prompt == shown)) {
        ADD_FAILURE() << "Unexpected prompt: " << describe(shown)
                      << "\n  expected: " << describe(m_script.front().prompt);
        return std::nullopt;
    }
    Expectation next = std::move(m_script.front());
    m_script.pop_front();
    return next;
}

DialogAnswer ScriptedDialogs::showMessage(const MessageRequest& request)
{
    const auto expectation = take(request);
    if (!expectation) {
        return harmlessAnswer(request);
    }
    const auto* answer = std::get_if<DialogAnswer>(&expectation->answer);
    // A Yes/No box needs Yes or No, and an OK box needs OK. An answer that is not a DialogAnswer
    // at all also fails.
    const bool fits = answer
        && (request.buttons == MessageButtons::YesNo ? *answer != DialogAnswer::Ok : *answer == DialogAnswer::Ok);
    if (!fits) {
        ADD_FAILURE() << "Scripted answer does not fit the buttons of " << describe(request);
        return harmlessAnswer(request);
    }
    return *answer;
}

std::string ScriptedDialogs::askText(const InputRequest& request)
{
    const auto expectation = take(request);
    // Equal prompts are of the same kind, and the InputRequest overload always queues a string. An
    // unmatched prompt yields empty text.
    return expectation ? std::get<std::string>(expectation->answer) : std::string();
}

SaveFileAnswer ScriptedDialogs::askSavePath(const SaveFileRequest& request)
{
    const auto expectation = take(request);
    // An unmatched prompt yields a default SaveFileAnswer.
    return expectation ? std::get<SaveFileAnswer>(expectation->answer) : SaveFileAnswer();
}

} // namespace penmoor::testing
