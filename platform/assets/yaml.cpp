/*
 * Parses YAML text into `Data` and keeps parsed content files in a cache that all threads share.
 * yaml-cpp reports the text as events; `Builder` stacks the lists and maps still open, and each
 * finished value joins the innermost one or, with none open, becomes the result. `Load` goes
 * through the cache, so a changed file is read again only after `ForgetFiles`.
 */
#include "platform/assets/yaml.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "platform/core/files.h"

namespace Platform::Yaml {
namespace {

constexpr std::size_t kDeepestNesting = 64;

/// Builds `Data` straight from the parser's events.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string_view name) : file(std::make_shared<const std::string>(name)) {}

    Data result() const { return result_.value_or(Data::Null({file, 1})); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Data::Null(PlaceOf(mark)), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // `Add` records an anchor once its value is complete, so one that is missing here is still
        // being read.
        if (!anchors.contains(anchor)) Data::Null(PlaceOf(mark)).Fail("an alias lies within its own anchor");
        Add(anchors[anchor], YAML::NullAnchor);
    }
    // The unnamed text is the tag. It is dropped, so a quoted "5" and a plain 5 arrive alike.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(Data::Scalar(text, PlaceOf(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnSequenceEnd() override {
        // The list is taken off the stack first; otherwise `Add` would put it into itself instead
        // of its parent.
        Group list = Close();
        Add(Data::List(std::move(list.items), list.place), list.anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnMapEnd() override {
        const Group map = Close();
        std::vector<Data::Entry> entries;
        // Items 0 and 1 are the first key and value, 2 and 3 the next pair.
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Data& key = map.items[i];
            const Data& value = map.items[i + 1];
            if (std::ranges::count(entries, key.text(), &Data::Entry::key))
                key.Fail("\"" + key.text() + "\" is given twice");
            // The parser places an empty value on the next line that has any.
            entries.push_back({key.text(), value.isNull() ? Data::Null(key.place()) : value});
        }
        Add(Data::Map(std::move(entries), map.place), map.anchor);
    }

private:
    /// A list or a map being read; a map's keys and values alternate.
    struct Group {
        Data::Place place;
        YAML::anchor_t anchor;
        std::vector<Data> items;
    };

    // The parser counts lines from 0, messages from 1.
    Data::Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    void Open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        // With 64 groups open, the next one inside them is refused.
        if (open.size() >= kDeepestNesting) Data::Null(PlaceOf(mark)).Fail("nested too deeply");
        open.push_back({PlaceOf(mark), anchor, {}});
    }

    Group Close() {
        Group group = std::move(open.back());
        open.pop_back();
        return group;
    }

    void Add(const Data& data, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = data;
        if (open.empty()) {
            result_ = data;
        } else {
            open.back().items.push_back(data);
        }
    }

    // One name shared by all places from this text, so a place carries a pointer and not a copy.
    std::shared_ptr<const std::string> file;
    std::vector<Group> open;
    std::map<YAML::anchor_t, Data> anchors;
    std::optional<Data> result_;
};

// `mutex` guards `files`; hold it for every access.
struct ParsedFiles {
    std::mutex mutex;
    std::map<std::filesystem::path, Data> files;
};

ParsedFiles& parsed() {
    static ParsedFiles parsed;
    return parsed;
}

}  // namespace

Data Parse(std::string_view text, std::string_view name) {
    std::istringstream stream{std::string(text)};
    Builder builder(name);
    try {
        // Reads the first document only; what follows a further "---" is ignored.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
    return builder.result();
}

Data Load(std::string_view path) {
    const std::filesystem::path file = Content::Path(path);
    // Held through reading and parsing, so threads that ask for the same file at once parse it
    // once. `Parse` must therefore never call `Load`, which would lock the same mutex again.
    const std::scoped_lock lock(parsed().mutex);
    if (const auto known = parsed().files.find(file); known != parsed().files.end()) return known->second;
    try {
        // The right side of an assignment is evaluated first, so a file that fails to parse leaves
        // no empty entry behind and is tried again next time.
        return parsed().files[file] = Parse(Files::Read(file), path);
    } catch (const std::system_error& error) {
        throw ContentError(fmt::format("{} cannot be read: {}", path, error.code().message()));
    }
}

void ForgetFiles() {
    const std::scoped_lock lock(parsed().mutex);
    // `Data` already handed out stays valid, since it shares ownership of its content.
    parsed().files.clear();
}

}  // namespace Platform::Yaml
