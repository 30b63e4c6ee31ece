// The command registry and the typed hand-over of windows.
#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/window_names.h"
#include "platform/runtime_error.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A window that takes a text and gives back a number, as a chooser would.
struct Question {
    QString prompt;
};
struct Answer {
    int chosen = -1;
};
constexpr WindowKey<Question, Answer> FrmQuestion{"FrmQuestion"};

}  // namespace

TEST(CommandRegistry, RefusesNamesThatAreNoCommandItemsAndNamesTwice) {
    CommandRegistry registry;
    const auto nothing = [](CommandContext&) {};
    EXPECT_THROW(registry.add("mnu9x", nothing), std::logic_error);   // not in the menu tree
    EXPECT_THROW(registry.add("mnu1b1", nothing), std::logic_error);  // a submenu
    registry.add("mnu1b1a", nothing);
    EXPECT_THROW(registry.add("mnu1b1a", nothing), std::logic_error);
    EXPECT_EQ(registry.items(), QStringList({"mnu1b1a"}));
}

TEST(CommandRegistry, RunsTheItemsCommandAndShowsARunTimeErrorInsteadOfLeavingIt) {
    TestApp t;
    int resets = 0;
    CommandContext context(t.app, CommandHooks{[&resets] { ++resets; }, {}, {}});
    CommandRegistry registry;
    QStringList ran;
    registry.add("mnu0b", [&ran](CommandContext&) { ran << "mnu0b"; });
    registry.add("mnu3a", [](CommandContext&) { throw RuntimeError(RuntimeError::FileNotFound); });

    EXPECT_TRUE(registry.run("mnu0b", context));
    EXPECT_EQ(ran, QStringList({"mnu0b"}));
    EXPECT_FALSE(registry.run("mnu3b", context));

    EXPECT_TRUE(registry.run("mnu3a", context));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
    EXPECT_TRUE(t.messages.last().text.endsWith("{53} File not found"));
    EXPECT_EQ(resets, 1);
}

TEST(WindowHandOver, AWindowTakesItsArgumentAndGivesBackItsResult) {
    TestApp t;
    t.windows.answer(FrmQuestion, [](AppState&, const Question& question) { return Answer{int(question.prompt.size())}; });
    const std::optional<Answer> answer = OpenWindow(t.app, FrmQuestion, Question{"four"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->chosen, 4);

    CommandContext context(t.app);
    const std::optional<Answer> again = context.openWindow(FrmQuestion, Question{"twelve chars"});
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->chosen, 12);
    // A result that holds no DialogCancelled lets the chain go on.
    EXPECT_TRUE(context.open(FrmQuestion, Question{"x"}));
}

TEST(WindowHandOver, AWindowNotBuiltYetGivesNothingAndStopsTheChain) {
    TestApp t;
    EXPECT_FALSE(OpenWindow(t.app, FrmQuestion, Question{"x"}).has_value());

    CommandContext context(t.app);
    EXPECT_FALSE(context.open(Windows::FrmSetup));
    EXPECT_EQ(t.windows.opened, QStringList({"FrmQuestion", "FrmSetup"}));

    // A window that exists but gives nothing back gives the result's default.
    t.windows.choose("FrmQuestion");
    const std::optional<Answer> empty = OpenWindow(t.app, FrmQuestion, Question{"x"});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->chosen, -1);
}
