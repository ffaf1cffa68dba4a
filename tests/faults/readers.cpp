/*
 * Wraps each parser of outside text as a reader with a valid sample and a Feed that takes any
 * bytes. Refusals that a reader expects are caught or their errors taken, so what still escapes
 * Feed is a real failure. Readers that need the engine keep one scene for all their feeds, and the
 * table at the end finds a reader by name.
 */
#include "tests/faults/readers.h"

#include <fstream>
#include <map>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/save/game_data.h"
#include "framework/ui/localization/localization_object.h"
#include "platform/assets/data.h"
#include "platform/input/mapping/calibration_map.h"
#include "platform/input/mapping/controller_map.h"
#include "platform/input/mapping/input_behavior.h"
#include "platform/prefs/pref_store.h"
#include "tests/support/test_scene.h"

namespace Faults {
namespace {

using namespace Tarnwick;

/// A reader that needs a running engine.
class InGame : public Reader {
public:
    // This body runs before `game` is destroyed, so the last errors are taken while the scene
    // still exists.
    ~InGame() override { game.TakeErrors(); }

protected:
    TestScene game;
};

class Preferences : public Reader {
    // The last value is JSON inside a string, so damage can also hit the escaping.
    std::string Sample() override {
        return R"({"Language":3,"AudioChannel_Music":0.5,"AutosaveLevel":"Room","x":"{\"a\":[1]}"})";
    }

    void Feed(std::string_view input) override {
        const TempDir folder;
        // The temporary stream closes at the end of the statement, so the store opens a fully
        // written file.
        std::ofstream(folder.path() / "prefs.json") << input;
        const PrefStore store(folder.path());
    }
};

class Snapshots : public InGame {
public:
    Snapshots() {
        game.Load("boot");
        game.Run(3);
        game.Find<Utils::SceneLoader>().Load(Settings::Level::HouseYard, false);
        game.Run(12);
    }

    // Made from the live game, so it must be asked for before the first Feed to be undamaged.
    std::string Sample() override { return Save::GameData::instance()->GetStateSavePointAsJson(); }

    void Feed(std::string_view input) override {
        try {
            Save::GameData::instance()->LoadFromJson(std::string(input));
        } catch (const std::exception&) {
            // The scene loader logs this, and clears the save.
        }
        // What was loaded may only go wrong once the scene runs, so it gets two frames before the
        // errors are taken.
        game.Frames(2);
        game.TakeErrors();
    }
};

class ControllerMaps : public Reader {
    std::string Sample() override {
        return R"(<ControllerMap controller="Joystick" category="0" layout="0">
<Binding type="Button" range="Positive" action="2" element="1" negative="0"/></ControllerMap>)";
    }

    // All three importers get the same text, though the sample is a controller map. A map that is
    // accepted is also written out again, as damage may show only there.
    void Feed(std::string_view input) override {
        if (const auto map = ControllerMap::FromXml(input)) map->ToXml();
        InputBehavior().ImportXml(input);
        CalibrationMap().ImportXml(input);
    }
};

class Translations : public InGame {
    std::string Sample() override {
        return R"([{"EN":"Quit","DE":"Beenden","PT-BR":"Sair"},{"EN":"% days","AR":"% أيام"}])";
    }

    void Feed(std::string_view input) override {
        Localization::LocalizationObject().Import(input);
        game.TakeErrors();
    }
};

class SceneFiles : public InGame {
    // The loop makes Spot1 to Spot3 at x = -180, -60 and 60, and the Director hides Spot1, which
    // exists only through that loop.
    std::string Sample() override {
        return R"(
- {name: Eye, at: [0, 0, -1000], Camera: {size: 450}}
- {each: {n: 1..3}, name: Spot$n, prefab: level/hotspot, at: [$(n * 120 - 300), 0], with: {size: [90, 60]}}
- name: Kite
  Puppet: {design: {art: common/kite, parts: {tail: sail}, sequences: {idle: {length: 2, tail: {turn: [-4, 4]}}}}}
  Director: {segments: {gust: [{move: ., to: [60, 30], for: 1}, {hide: Spot1}]}}
  children: [{name: Glow, SpriteRenderer: {sprite: common/kite#glow, color: "#ffffff80"}}]
)";
    }

    void Feed(std::string_view input) override {
        try {
            // Only a ContentError counts as a refusal; an exception of another kind leaves Feed.
            Scenes::LoadNow("damaged", Data::Parse(input));
        } catch (const ContentError&) {
            // A load logs this, and fails.
        }
        game.Frames(2);
        game.TakeErrors();
    }
};

template <class T>
std::unique_ptr<Reader> Create() {
    return std::make_unique<T>();
}

// The names also serve as test names and as corpus folder names, so keep to letters, digits and
// underscores, which gtest accepts.
const std::map<std::string, std::unique_ptr<Reader> (*)(), std::less<>> kReaders{
    {"preferences", &Create<Preferences>},
    {"snapshots", &Create<Snapshots>},
    {"maps", &Create<ControllerMaps>},
    {"translations", &Create<Translations>},
    {"scenes", &Create<SceneFiles>}};

}  // namespace

std::vector<std::string> Reader::names() {
    std::vector<std::string> names;
    for (const auto& entry : kReaders) names.push_back(entry.first);
    return names;
}

// An unknown name throws std::out_of_range.
std::unique_ptr<Reader> Reader::Make(std::string_view name) {
    return kReaders.at(std::string(name))();
}

}  // namespace Faults
