#include "tests/support/scripteddialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace penmoor {
namespace {

using testing::ScriptedDialogs;

// Every other test trusts the scripted dialogs to fail it when a prompt differs, is missing
// or comes unasked; a double that passed them would let those tests pass for nothing.
TEST(ScriptedDialogs, FailsTheTestOnEveryDeviation)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.showMessage(MessageRequest::question("Sure?")), DialogAnswer::No);
        },
        "Unexpected prompt: message box \"Sure?\"");

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect(MessageRequest::question("Sure?"), DialogAnswer::Yes);
            MessageRequest differentDefault = MessageRequest::question("Sure?");
            differentDefault.defaultButton = DialogAnswer::Yes;
            EXPECT_EQ(dialogs.showMessage(differentDefault), DialogAnswer::No);
            dialogs.showMessage(MessageRequest::question("Sure?"));
        },
        "expected: message box \"Sure?\", Yes/No, question, title \"Question\", default No");

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect(InputRequest { "Enter new row: ", "Input New Row", "" }, "Rent");
        },
        "Expected prompt never shown: input box \"Enter new row: \"");

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect(MessageRequest::information("Saved."), DialogAnswer::Yes);
            EXPECT_EQ(dialogs.showMessage(MessageRequest::information("Saved.")), DialogAnswer::Ok);
        },
        "does not fit the buttons");
}

} // namespace
} // namespace penmoor
