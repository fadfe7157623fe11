/*
 * Drives a chain of steps through nextStep and checks two things after each run: the log of what
 * the steps did, and the index of the step that comes next. A plain step moves the chain on by
 * one, and a conditional step does so only when its properties hold. The later tests turn to steps
 * that throw, reset the sequence or destroy it while one of its calls is still on the stack. Those
 * cases share Trial, which owns the sequence through a pointer that its own steps may clear.
 */
#include "framework/sequence/Sequence.h"

#include "framework/sequence/ConditionalStep.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::ConditionalStep;
using framework::Sequence;
using framework::Step;
using Property = ConditionalStep::Property;

TEST(Sequence, StepsThatAskForTheNextRunNestedInsideTheirOwnCall) {
    Sequence sequence;
    std::vector<std::string> log;
    sequence.add<Step>([&] {
        log.push_back("1 in");
        // Runs the second step to its end before this function goes on, which is why "1 out" is
        // logged after "2".
        sequence.nextStep();
        log.push_back("1 out");
    });
    sequence.add<Step>([&] { log.push_back("2"); }); // does not ask: the chain stops here
    sequence.add<Step>([&] { log.push_back("3"); });
    sequence.nextStep();
    EXPECT_EQ(log, (std::vector<std::string>{"1 in", "2", "1 out"}));
    // One outside call finished two steps, the first and the one nested in it, so the index
    // already points at the third.
    EXPECT_EQ(sequence.currentStepID(), 2u);
    sequence.nextStep();
    sequence.nextStep(); // past the end: nothing
    EXPECT_EQ(log.back(), "3");
    EXPECT_EQ(log.size(), 4u);
    sequence.reset();
    EXPECT_EQ(sequence.currentStepID(), 0u);
}

TEST(Sequence, ADecliningConditionalStepStaysNextAndIsTriedAgain) {
    Sequence sequence;
    bool sized = false;
    int ran = 0;
    // The condition captures sized by reference, so the same step can decline on the first call
    // and hold on the second. The outer braces list objects, the inner ones the properties of one
    // object.
    sequence.add<ConditionalStep>([&] { ++ran; }, std::vector<std::vector<Property>>{{[&] {
                                      return sized;
                                  }}});
    sequence.nextStep();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(sequence.currentStepID(), 0u);
    sized = true;
    sequence.nextStep();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(sequence.currentStepID(), 1u);
}

TEST(ConditionalStep, ModesOverObjectsWithOneOrSeveralProperties) {
    struct Case {
        int mode;
        std::vector<std::vector<bool>> values; // per object, its properties
        bool runs;
    };
    const Case cases[] = {
        {ConditionalStep::MODE_AND, {{true, true}, {true}}, true},
        {ConditionalStep::MODE_AND, {{true, false}, {true}}, false},
        {ConditionalStep::MODE_OR, {{false, false}, {false, true}}, true},
        {ConditionalStep::MODE_OR, {{false}, {false}}, false},
        {ConditionalStep::MODE_AND, {}, true}, // nothing to test
        {ConditionalStep::MODE_OR, {}, false},
        {7, {{true}}, false}, // an unknown mode never holds
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Property>> properties;
        for (const auto& object : c.values) {
            auto& entry = properties.emplace_back();
            for (const bool value : object) {
                // Captures the bool by copy, since the loop variable is gone by the time the step
                // reads the property.
                entry.push_back([value] { return value; });
            }
        }
        bool ran = false;
        // Applied directly, with no sequence around it, so the return value alone tells whether
        // the step ran.
        ConditionalStep step([&] { ran = true; }, properties, c.mode);
        EXPECT_EQ(step.applyStep(), c.runs);
        EXPECT_EQ(ran, c.runs);
    }
}

TEST(ConditionalStep, AndModeStopsReadingAtTheFirstFalseProperty) {
    int reads = 0;
    // Building a property counts nothing; reads goes up only when the step calls it.
    const auto read = [&](bool value) -> Property {
        return [&reads, value] {
            ++reads;
            return value;
        };
    };
    // No mode is passed and the default acts as AND: the first false settles the answer, so one of
    // the three properties is read. OR would have gone on to the true one.
    ConditionalStep step([] {}, {{read(false), read(true)}, {read(true)}});
    EXPECT_FALSE(step.applyStep());
    EXPECT_EQ(reads, 1);
}

namespace {

/// A sequence the test may lose from inside a step, and what its steps did.
struct Trial {
    // The steps built below capture the Trial's address, so a Trial must stay where it is for as
    // long as its sequence can run.
    std::unique_ptr<Sequence> sequence = std::make_unique<Sequence>();
    std::vector<std::string> log;
    int throws = 0;

    // Stands for one call from outside. It may be repeated after the sequence is gone, and it
    // counts a std::runtime_error instead of letting it end the test.
    void next() {
        try {
            if (sequence) {
                sequence->nextStep();
            }
        } catch (const std::runtime_error&) {
            ++throws;
        }
    }
    Step::Function logs(std::string name) {
        return [this, name] {
            log.push_back(name);
        };
    }
    Step::Function asksForTheNext(std::string name) {
        return [this, name] {
            log.push_back(name);
            sequence->nextStep();
        };
    }
    /// Throws the first time, runs the second.
    Step::Function throwsOnce(std::string name) {
        // The flag lives behind a shared pointer so that all copies of the function agree on
        // whether the throw has happened, and so that the const call operator can still change it.
        return [this, name, thrown = std::make_shared<bool>(false)] {
            // The flag is set before the throw; otherwise the second call would throw again. The
            // "!" in the log marks the failed try.
            if (!*thrown) {
                *thrown = true;
                log.push_back(name + "!");
                throw std::runtime_error("step failed");
            }
            log.push_back(name);
        };
    }
    /// A condition that destroys the sequence and then holds or not.
    Property destroysTheSequence(bool holds) {
        return [this, holds] {
            const bool answer = holds; // read before the closure goes with the step
            sequence.reset();
            return answer;
        };
    }
    // Wraps the condition as one object with one property and leaves the mode at its default, so
    // this condition alone decides.
    void addCondition(Step::Function run, Property condition) {
        sequence->add<ConditionalStep>(std::move(run),
                                       std::vector<std::vector<Property>>{{std::move(condition)}});
    }
};

} // namespace

TEST(Sequence, WhatAStepDoesToTheSequenceInsideItsCallLeavesItSound) {
    struct Case {
        const char* what;
        // Fills a fresh Trial with the steps of the case; calls then says how often next() is made
        // from outside.
        std::function<void(Trial&)> build;
        int calls;
        std::vector<std::string> log;
        std::optional<std::size_t> next; // none: the sequence is gone
        int throws;
    };
    const Case cases[] = {
        {"a step that throws stays next",
         [](Trial& run) {
             // The first call logs "0!" and throws, the second runs the same step again and logs
             // "0". Step 1 is never reached, so the index ends at 1.
             run.sequence->add<Step>(run.throwsOnce("0"));
             run.sequence->add<Step>(run.logs("1"));
         },
         2,
         {"0!", "0"},
         1,
         1},
        {"a throw from a step started inside another leaves that step next",
         [](Trial& run) {
             // The throw passes through step 0 on its way out, yet step 0 is not repeated: the
             // second call starts at step 1 and logs "1".
             run.sequence->add<Step>(run.asksForTheNext("0"));
             run.sequence->add<Step>(run.throwsOnce("1"));
             run.sequence->add<Step>(run.logs("2"));
         },
         2,
         {"0", "1!", "1"},
         2,
         1},
        {"a step that throws after the next one ran keeps what ran",
         [](Trial& run) {
             // Step 1 has already finished when this throws, so the index stays at 2 and the
             // second call logs "2". The function in once therefore never gets its second run.
             run.sequence->add<Step>([&run, once = run.throwsOnce("0 after")] {
                 run.log.push_back("0");
                 run.sequence->nextStep();
                 once();
             });
             run.sequence->add<Step>(run.logs("1"));
             run.sequence->add<Step>(run.logs("2"));
         },
         2,
         {"0", "1", "0 after!", "2"},
         3,
         1},
        {"a condition that resets the sequence and declines",
         [](Trial& run) {
             run.sequence->add<Step>(run.logs("0"));
             // Declining makes this step next again, even though the condition has just reset the
             // sequence. The third call thus logs "?" once more instead of running step 0.
             run.addCondition(run.logs("1"), [&run] {
                 run.log.push_back("?");
                 run.sequence->reset();
                 return false;
             });
         },
         3,
         {"0", "?", "?"},
         1,
         0},
        {"a condition that destroys the sequence and declines",
         [](Trial& run) { run.addCondition(run.logs("0"), run.destroysTheSequence(false)); },
         1,
         {},
         std::nullopt,
         0},
        {"a condition that destroys the sequence and holds",
         [](Trial& run) { run.addCondition(run.logs("0"), run.destroysTheSequence(true)); },
         1,
         {},
         std::nullopt,
         0},
        {"a step that destroys the sequence and throws",
         [](Trial& run) {
             run.sequence->add<Step>([&run] {
                 // After this line the closure may be gone with its step, so nothing captured is
                 // used before the throw.
                 run.sequence.reset();
                 throw std::runtime_error("gone");
             });
         },
         1,
         {},
         std::nullopt,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trial run;
        c.build(run);
        for (int i = 0; i < c.calls; ++i) {
            run.next();
        }
        EXPECT_EQ(run.log, c.log);
        EXPECT_EQ(run.throws, c.throws);
        if (c.next) {
            // Has to be an ASSERT, because the next line dereferences the pointer.
            ASSERT_NE(run.sequence, nullptr);
            EXPECT_EQ(run.sequence->currentStepID(), *c.next);
        } else {
            EXPECT_EQ(run.sequence, nullptr);
        }
    }
}
