/*
 * Reads a condition into a flat list of terms and tests it against numbers that the caller looks
 * up. A flag on the term after each `or` marks where a new group begins, so no tree is needed.
 */
#include "platform/animation/parameter_condition.h"

#include <deque>
#include <map>
#include <sstream>

#include "platform/assets/data.h"

namespace Platform {
namespace {

using Term = ParameterCondition::Term;
using Test = ParameterCondition::Test;

Term TakeTerm(std::deque<std::string>& words, const Data& text) {
    static const std::map<std::string, Test> kComparisons{
        {"<", Test::Less}, {">", Test::Greater}, {"==", Test::Equal}, {"!=", Test::NotEqual}};
    const auto take = [&] {
        if (words.empty()) text.Fail("the condition breaks off");
        std::string word = std::move(words.front());
        words.pop_front();
        return word;
    };

    Term term{.parameter = take()};
    term.negated = term.parameter == "not";
    if (term.negated) term.parameter = take();
    // Words are split at blanks only, so `speed>300` arrives as one word and would pass for a
    // parameter's name.
    if (term.parameter.find_first_of("<>=!") != std::string::npos) text.Fail("put blanks round a comparison");
    if (!words.empty() && kComparisons.contains(words.front())) {
        term.test = kComparisons.at(take());
        term.operand = Data::Scalar(take(), text.place()).As<float>();
    }
    return term;
}

// `IsSet` falls to the default: its operand is still 0, so any value but 0 passes.
bool Passes(const Term& term, float value) {
    switch (term.test) {
        case Test::Less: return value < term.operand;
        case Test::Greater: return value > term.operand;
        case Test::Equal: return value == term.operand;
        default: return value != term.operand;
    }
}

}  // namespace

ParameterCondition::ParameterCondition(const Data& text) {
    if (!text) return;
    std::istringstream stream(text.text());
    std::deque<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);

    terms_.push_back(TakeTerm(words, text));
    while (!words.empty()) {
        const std::string joint = words.front();
        words.pop_front();
        if (joint != "and" && joint != "or") text.Fail("expected 'and' or 'or' before '" + joint + "'");
        terms_.push_back(TakeTerm(words, text));
        terms_.back().startsAlternative = joint == "or";
    }
}

// Groups are tried from left to right. With Walking 1, Up 1 and speed 400, "Walking and not Up or
// speed > 300" fails its first group at `not Up`; the `or` then starts afresh with true, and 400 >
// 300 holds.
bool ParameterCondition::Holds(const std::function<float(const std::string&)>& valueOf) const {
    bool holds = true;
    for (const Term& term : terms_) {
        if (term.startsAlternative) {
            if (holds) return true;
            holds = true;
        }
        holds = holds && Passes(term, valueOf(term.parameter)) != term.negated;
    }
    return holds;
}

}  // namespace Platform
