/*
 * Holds what the DRIVE_ macros enter while static objects are initialised, and later looks it up
 * to run script lines. Commands and conditions are found by the first word of their usage; busy
 * checks, steerings and pad marks are lists that are gone through. One shared registry serves both
 * phases.
 */
#include "tests/drive/core/registry.h"

#include <algorithm>
#include <map>

namespace Drive {
namespace {

/// Functions by the first word of their usage.
template <class Function>
class Table {
public:
    bool Add(std::string_view usage, Function function) {
        // Without a space, find gives npos and the whole usage is the name: "wait SECS" enters
        // "wait".
        const std::string name(usage.substr(0, usage.find(' ')));
        // Thrown from a static initialiser, this ends the program before main.
        if (!entries.try_emplace(name, Entry{usage, function}).second) throw Failure("'{}' is entered twice", name);
        return true;
    }

    Function Find(const std::string& name, std::string_view kind) const {
        const auto found = entries.find(name);
        if (found == entries.end()) throw Failure("unknown {} '{}'; --help lists them", kind, name);
        return found->second.function;
    }

    std::string Describe() const {
        std::string text;
        for (const auto& [name, entry] : entries) text += fmt::format("  {}\n", entry.usage);
        return text;
    }

private:
    struct Entry {
        // Only a view: the usage text must outlive the table, as a string literal does.
        std::string_view usage;
        Function function;
    };
    std::map<std::string, Entry> entries;
};

struct Registry {
    Table<Command> commands;
    Table<Condition> conditions;
    std::vector<BusyCheck> busyChecks;
    // Sorted by order; steerings of equal order stay as they were entered.
    std::multimap<int, Steering> steerings;
    std::vector<PadMark> padMarks;
};

Registry& TheRegistry() {
    // Built on the first call, so an entry from another file's initialiser never meets an unbuilt
    // registry.
    static Registry registry;
    return registry;
}

}  // namespace

bool AddCommand(std::string_view usage, Command command) {
    return TheRegistry().commands.Add(usage, command);
}

bool AddCondition(std::string_view usage, Condition condition) {
    return TheRegistry().conditions.Add(usage, condition);
}

bool AddBusyCheck(BusyCheck check) {
    TheRegistry().busyChecks.push_back(check);
    return true;
}

bool AddSteering(int order, Steering steering) {
    TheRegistry().steerings.emplace(order, steering);
    return true;
}

bool AddPadMark(PadMark mark) {
    TheRegistry().padMarks.push_back(mark);
    return true;
}

bool IsPadMark(const Node& picture) {
    return std::ranges::any_of(TheRegistry().padMarks, [&picture](const PadMark mark) { return mark(picture); });
}

void RunCommand(Driver& driver, Words& words) {
    TheRegistry().commands.Find(words.Word(), "command")(driver, words);
    words.End();
}

Test ReadCondition(Driver& driver, Words& words) {
    const bool wanted = !words.Take("not");
    // The condition reads its own words here, once; the Test it gives can then be asked
    // repeatedly.
    const Test test = TheRegistry().conditions.Find(words.Word(), "condition")(driver, words);
    words.End();
    // Captured by value, as the result outlives this call. After "not", wanted is false, so a test
    // that gives false holds.
    return [test, wanted] { return test() == wanted; };
}

std::string BusyReason() {
    for (const BusyCheck check : TheRegistry().busyChecks) {
        if (std::string reason = check(); !reason.empty()) return reason;
    }
    return {};
}

std::vector<Steering> Steerings() {
    std::vector<Steering> ordered;
    for (const auto& [order, steering] : TheRegistry().steerings) ordered.push_back(steering);
    return ordered;
}

std::string DescribeCommands() {
    return fmt::format("Commands:\n{}\nConditions:\n{}", TheRegistry().commands.Describe(),
                       TheRegistry().conditions.Describe());
}

}  // namespace Drive
