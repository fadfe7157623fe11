#include "framework/sequence/Sequence.h"

#include "framework/sequence/ConditionalStep.h"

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
        sequence.nextStep();
        log.push_back("1 out");
    });
    sequence.add<Step>([&] { log.push_back("2"); }); // does not ask: the chain stops here
    sequence.add<Step>([&] { log.push_back("3"); });
    sequence.nextStep();
    EXPECT_EQ(log, (std::vector<std::string>{"1 in", "2", "1 out"}));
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
                entry.push_back([value] { return value; });
            }
        }
        bool ran = false;
        ConditionalStep step([&] { ran = true; }, properties, c.mode);
        EXPECT_EQ(step.applyStep(), c.runs);
        EXPECT_EQ(ran, c.runs);
    }
}

TEST(ConditionalStep, AndModeStopsReadingAtTheFirstFalseProperty) {
    int reads = 0;
    const auto read = [&](bool value) -> Property {
        return [&reads, value] {
            ++reads;
            return value;
        };
    };
    ConditionalStep step([] {}, {{read(false), read(true)}, {read(true)}});
    EXPECT_FALSE(step.applyStep());
    EXPECT_EQ(reads, 1);
}
