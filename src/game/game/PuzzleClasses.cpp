/*
 * Teaches the AMF3 class registry to write and read a puzzle, its marchers and its clues. Each
 * registration gives an alias, a writer that sets the object's sealed members and a reader that
 * looks them up by name. The puzzle's handlers pass every list item back through the mapper, so
 * mapping a puzzle also relies on the registrations of the two item classes. Member names are part
 * of the stored form: writer and reader must agree on them, and renaming one cuts off data already
 * stored.
 */
#include "game/game/PuzzleClasses.h"

#include "game/logic/GeneratorResults.h"
#include "platform/amf3/Mapper.h"

namespace game {

namespace amf3 = platform::amf3;
using logic::Element;
using logic::GeneratorResults;
using logic::Rule;

namespace {

// Gives a plain AMF3 array with the items in its dense part, in list order. Each item is turned
// into a value by the mapper, which is why the item class needs a registration too. An empty list
// gives an empty array, not a missing member.
template <typename T> amf3::Value arrayOf(const std::vector<T>& list, amf3::Mapper& mapper) {
    auto array = std::make_shared<amf3::Array>();
    array->dense.reserve(list.size());
    for (const T& item : list) {
        array->dense.push_back(mapper.toValue(item));
    }
    return array;
}

// A missing member leaves `list` as it was, while one of another kind throws. Only the dense part
// of the array is read.
template <typename T>
void readArray(const amf3::Object& in, std::string_view name, std::vector<T>& list,
               amf3::Mapper& mapper) {
    const amf3::Value* value = in.member(name);
    if (!value) {
        return;
    }
    const amf3::ArrayPtr array = value->array();
    if (!array) {
        throw amf3::DecodeError("AMF3: member '" + std::string(name) + "' is not an array");
    }
    // Items are gathered aside, so that an item that fails to convert throws before `list` is
    // touched; the old content is replaced in one step, not appended to.
    std::vector<T> read;
    read.reserve(array->dense.size());
    for (const amf3::Value& item : array->dense) {
        read.push_back(mapper.fromValue<T>(item));
    }
    list = std::move(read);
}

// The properties travel as an integer vector, not as the general array that the puzzle's lists
// use, so `arrayOf` and `readArray` do not serve here.
void registerElement(amf3::ClassRegistry& registry) {
    registry.add<Element>(
        PuzzleClasses::ELEMENT_ALIAS,
        [](const Element& element, amf3::Object& out, amf3::Mapper&) {
            auto properties = std::make_shared<amf3::NumberVector<std::int32_t>>();
            properties->items = element.properties;
            out.sealed.set("properties", properties);
        },
        [](const amf3::Object& in, Element& element, amf3::Mapper&) {
            const amf3::Value* value = in.member("properties");
            if (!value) {
                return;
            }
            // A general array under this name is refused as well, even if it holds nothing but
            // integers.
            const amf3::IntVectorPtr properties = value->intVector();
            if (!properties) {
                throw amf3::DecodeError("AMF3: Element properties are not a Vector.<int>");
            }
            element.properties = properties->items;
        });
}

void registerRule(amf3::ClassRegistry& registry) {
    registry.add<Rule>(
        PuzzleClasses::RULE_ALIAS,
        [](const Rule& rule, amf3::Object& out, amf3::Mapper&) {
            out.sealed.set("valB", rule.valB);
            out.sealed.set("valA", rule.valA);
            out.sealed.set("ruleType", rule.ruleType);
            out.sealed.set("propB", rule.propB);
            out.sealed.set("propA", rule.propA);
            // Written as null so that the stored object still has the member.
            out.sealed.set("next", amf3::Null{});
            out.sealed.set("matchingSolutions", rule.matchingSolutions);
            out.sealed.set("isUniqueB", rule.isUniqueB);
            out.sealed.set("isUniqueA", rule.isUniqueA);
            out.sealed.set("inverted", rule.inverted);
        },
        // `next` is always none in a puzzle and is not read back.
        [](const amf3::Object& in, Rule& rule, amf3::Mapper&) {
            amf3::readMember(in, "valB", rule.valB);
            amf3::readMember(in, "valA", rule.valA);
            amf3::readMember(in, "ruleType", rule.ruleType);
            amf3::readMember(in, "propB", rule.propB);
            amf3::readMember(in, "propA", rule.propA);
            amf3::readMember(in, "matchingSolutions", rule.matchingSolutions);
            amf3::readMember(in, "isUniqueB", rule.isUniqueB);
            amf3::readMember(in, "isUniqueA", rule.isUniqueA);
            amf3::readMember(in, "inverted", rule.inverted);
        });
}

// The two flags are stored beside the clues and read back as they are; they are not worked out
// again from the clues that were read.
void registerGeneratorResults(amf3::ClassRegistry& registry) {
    registry.add<GeneratorResults>(
        PuzzleClasses::GENERATOR_RESULTS_ALIAS,
        [](const GeneratorResults& puzzle, amf3::Object& out, amf3::Mapper& mapper) {
            out.sealed.set("ruleSet", arrayOf(puzzle.ruleSet, mapper));
            out.sealed.set("hasInverseRule", puzzle.hasInverseRule);
            out.sealed.set("hasFarLeftRightRule", puzzle.hasFarLeftRightRule);
            out.sealed.set("elementSet", arrayOf(puzzle.elementSet, mapper));
        },
        [](const amf3::Object& in, GeneratorResults& puzzle, amf3::Mapper& mapper) {
            readArray(in, "ruleSet", puzzle.ruleSet, mapper);
            amf3::readMember(in, "hasInverseRule", puzzle.hasInverseRule);
            amf3::readMember(in, "hasFarLeftRightRule", puzzle.hasFarLeftRightRule);
            readArray(in, "elementSet", puzzle.elementSet, mapper);
        });
}

} // namespace

void PuzzleClasses::registerClasses() {
    amf3::ClassRegistry& registry = amf3::ClassRegistry::shared();
    registerElement(registry);
    registerRule(registry);
    registerGeneratorResults(registry);
}

} // namespace game
