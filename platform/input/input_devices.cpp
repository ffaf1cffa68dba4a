/*
 * Turns SDL's events into the state of keyboard, mouse, pads and pointer for one frame. Update
 * begins a new frame on every device, then has the Pump move all pending events into its own
 * queue, thin out floods of taps, and apply events from the front until one has to wait. Fingers
 * are fed into the mouse's axes and primary button, so that touch and mouse drive one pointer. The
 * Pump owns the SDL pad handles and finds by them the controllers that InputDevices owns.
 */
#include "platform/input/input_devices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>
#include <glm/common.hpp>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// A nudged desk or a trembling stick must not count as a change of device.
constexpr float kMouseWakeDistance = 4;  // reference pixels in one frame
constexpr float kStickWakeValue = 0.5f;

// A flood of input must not fall behind: of one button's taps that wait, only the latest are kept. Three taps take six
// frames, which is quicker than anyone taps.
constexpr std::size_t kKeptTaps = 3;

/// A button of some device: the kind of event, the device (a pad's instance or a finger), and the element.
using ButtonId = std::tuple<Uint32, Sint64, int>;

/// The button that an event presses or lets go, and whether it presses.
struct ButtonChange {
    ButtonId button;
    bool down = false;
};

template <typename Enum>
Element ButtonElement(Enum button) {
    return {ElementType::Button, static_cast<int>(button)};
}

Element AxisElement(PointerAxis axis) {
    return {ElementType::Axis, static_cast<int>(axis)};
}

std::optional<PointerButton> ToPointerButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

// Compares with the last frame's value only. A press and release applied in one frame would
// compare as equal and go unseen, which is why MustWait holds the release back.
bool ChangedThisFrame(const Controller& controller, Element element) {
    return controller.value(element) != controller.previousValue(element);
}

/// The device's identity in the usual 8-4-4-4-12 form.
std::string FormatGuid(SDL_JoystickGUID guid) {
    // Room for 32 hexadecimal digits and the closing zero.
    std::array<char, 33> digits{};
    SDL_JoystickGetGUIDString(guid, digits.data(), static_cast<int>(digits.size()));
    std::string text = digits.data();
    // Each place counts the dashes already put in before it: 8, then 12 + 1, 16 + 2 and 20 + 3.
    for (const std::size_t place : {8, 13, 18, 23}) {
        text.insert(place, "-");
    }
    return text;
}

}  // namespace

/// Applies the system's events to the devices, in order. A button changes at most once a frame: the event that would
/// change it again waits for the next frame, with everything behind it, so that even the quickest tap is seen as a
/// press and then a release, each at its own place. So that a flood of taps never keeps what follows it waiting, only
/// the latest few taps of each button wait; the older ones are let go.
class InputDevices::Pump {
public:
    explicit Pump(InputDevices& devices) : devices(devices) {
        // SDL must not make mouse events out of touches or the reverse: OnFinger drives the mouse
        // itself, and a touch would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Buttons are told apart by where they sit, as the names in PadButton are, and not by what
        // is printed on them.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        started = SDL_InitSubSystem(kSubsystems) == 0;
        if (!started) {
            Log::Warning("Pads are not available: {}", SDL_GetError());
        }
    }

    ~Pump() {
        // The pads must close while their subsystem still runs. Left to the member's own
        // destruction, they would close after the quit below.
        openPads.clear();
        if (started) {
            SDL_QuitSubSystem(kSubsystems);
        }
    }

    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;

    void Run() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            waiting.push_back(event);
        }
        // Must come before anything is applied, since it takes the present state of each button as
        // the state in which the queue begins.
        LetGoOfOldTaps();
        // Stopping at the first event that must wait keeps the order. For press A, release A,
        // press B, the first frame takes the press of A and the next one takes the other two.
        while (!waiting.empty() && !MustWait(waiting.front())) {
            const SDL_Event event = waiting.front();
            waiting.pop_front();
            Apply(event);
        }
    }

private:
    // Owns the SDL handle, which closes when the entry is erased. The controller belongs to the
    // devices' list of pads, so both entries must go together.
    struct OpenPad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle;
        Controller* controller;
    };

    Controller* FindPad(SDL_JoystickID instance) const {
        const auto found = openPads.find(instance);
        return found == openPads.end() ? nullptr : found->second.controller;
    }

    // Gives a press and its release the same id by naming both after the down event. Each finger
    // is a button of its own here, although only one at a time drives the mouse.
    static std::optional<ButtonChange> ChangeOf(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ButtonChange{{SDL_KEYDOWN, 0, event.key.keysym.scancode}, event.type == SDL_KEYDOWN};
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return ButtonChange{{SDL_CONTROLLERBUTTONDOWN, event.cbutton.which, event.cbutton.button},
                                    event.type == SDL_CONTROLLERBUTTONDOWN};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return ButtonChange{{SDL_MOUSEBUTTONDOWN, 0, event.button.button}, event.type == SDL_MOUSEBUTTONDOWN};
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                return ButtonChange{{SDL_FINGERDOWN, event.tfinger.fingerId, 0}, event.type == SDL_FINGERDOWN};
            default: return std::nullopt;
        }
    }

    // Tells the state as applied so far, without what still waits in the queue. Fingers are looked
    // up in fingersDown, as the mouse's primary button follows the leading one alone; a finger on
    // a bar is not in there and reads as up.
    bool IsDown(const ButtonId& button) const {
        const auto [type, device, index] = button;
        switch (type) {
            case SDL_KEYDOWN: return devices.keyboard.value({ElementType::Button, index}) != 0;
            case SDL_CONTROLLERBUTTONDOWN: {
                const Controller* pad = FindPad(static_cast<SDL_JoystickID>(device));
                return pad != nullptr && pad->value({ElementType::Button, index}) != 0;
            }
            case SDL_MOUSEBUTTONDOWN: {
                const auto pointerButton = ToPointerButton(static_cast<Uint8>(index));
                return pointerButton && devices.mouse.value(ButtonElement(*pointerButton)) != 0;
            }
            default: return fingersDown.contains(device);
        }
    }

    /// Where more taps of one button wait than are kept, lets go of the oldest: each press with its release, and for a
    /// finger what it did in between. The state of every button stays as it would have been.
    void LetGoOfOldTaps() {
        // A tap takes two events, so six or fewer cannot hold more than three taps of one button.
        if (waiting.size() <= 2 * kKeptTaps) {
            return;
        }
        // One button followed through the queue: its state so far, where a press still without its
        // release stands, and the first and last place of each whole tap.
        struct Track {
            bool down = false;
            std::optional<std::size_t> pressedAt;
            std::vector<std::pair<std::size_t, std::size_t>> taps;
        };
        std::map<ButtonId, Track> tracks;
        for (std::size_t at = 0; at < waiting.size(); ++at) {
            const auto change = ChangeOf(waiting[at]);
            if (!change) {
                continue;
            }
            auto [found, added] = tracks.try_emplace(change->button);
            Track& track = found->second;
            if (added) {
                track.down = IsDown(change->button);
            }
            if (change->down == track.down) {
                continue;  // a key's repeat
            }
            track.down = change->down;
            if (change->down) {
                track.pressedAt = at;
            } else if (track.pressedAt) {
                // Only a press that is itself in the queue makes a tap. The release of one applied
                // in an earlier frame has no pressedAt and is kept, or the button would stay down.
                track.taps.emplace_back(*track.pressedAt, at);
                track.pressedAt.reset();
            }
        }

        std::vector<bool> letGo(waiting.size(), false);
        std::size_t count = 0;
        for (const auto& [button, track] : tracks) {
            // Of five taps, 0 and 1 go, since 0 + 3 and 1 + 3 are less than 5. Adding on the left,
            // rather than subtracting on the right, keeps the unsigned size from wrapping when
            // there are fewer than three taps.
            for (std::size_t tap = 0; tap + kKeptTaps < track.taps.size(); ++tap, ++count) {
                const auto [from, to] = track.taps[tap];
                for (std::size_t at = from; at <= to; ++at) {
                    const SDL_Event& event = waiting[at];
                    const bool sameFinger = event.type == SDL_FINGERMOTION && std::get<0>(button) == SDL_FINGERDOWN &&
                                            event.tfinger.fingerId == std::get<1>(button);
                    // Marks are only ever added, because taps of different buttons can overlap in
                    // the queue. What another button did in between is left for its own track to
                    // decide.
                    letGo[at] = letGo[at] || at == from || at == to || sameFinger;
                }
            }
        }
        if (count == 0) {
            return;
        }
        // Built anew rather than erased in place, since the marks go by position and each erasure
        // would shift those behind it.
        std::deque<SDL_Event> kept;
        for (std::size_t at = 0; at < waiting.size(); ++at) {
            if (!letGo[at]) {
                kept.push_back(waiting[at]);
            }
        }
        waiting = std::move(kept);
        Log::Info("Let go of {} taps that came too quickly to follow", count);
    }

    // Holds an event back when its button has already changed this frame. Mouse motion and fingers
    // go by the primary button, so that movement after a press or release does not shift the place
    // where it happened. Events that Apply would ignore, such as those of a pad that is not open,
    // do not wait.
    bool MustWait(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ChangedThisFrame(devices.keyboard, ButtonElement(event.key.keysym.scancode));
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const Controller* pad = FindPad(event.cbutton.which);
                return pad != nullptr && ChangedThisFrame(*pad, ButtonElement(event.cbutton.button));
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const auto button = ToPointerButton(event.button.button);
                return button && ChangedThisFrame(devices.mouse, ButtonElement(*button));
            }
            case SDL_MOUSEMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return ChangedThisFrame(devices.mouse, ButtonElement(PointerButton::Primary));
            default: return false;
        }
    }

    void Apply(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return OnKey(event.key);
            case SDL_TEXTINPUT: devices.typedText += event.text.text; return;
            case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
            case SDL_MOUSEWHEEL: return AddToAxis(PointerAxis::Wheel, static_cast<float>(event.wheel.y));
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return OnFinger(event.tfinger);
            // SDL gives a device index when a pad is added but an instance id when one is removed,
            // so the two handlers take different numbers.
            case SDL_CONTROLLERDEVICEADDED: return Connect(event.cdevice.which);
            case SDL_CONTROLLERDEVICEREMOVED: return Disconnect(event.cdevice.which);
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: return OnPadButton(event.cbutton);
            case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
            case SDL_WINDOWEVENT: return OnWindow(event.window);
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                return Application::current().setPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            case SDL_QUIT: return Application::current().Quit();
            default: return;
        }
    }

    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return Application::current().setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            case SDL_WINDOWEVENT_LEAVE:
                // While the primary button is held, a drag can go on beyond the window's edge, so
                // the pointer stays present.
                devices.pointer.present = devices.mouse.value(ButtonElement(PointerButton::Primary)) != 0;
                return;
            default: return;
        }
    }

    // Only a press makes the device the active one. If a key is held, the mouse clicked and the
    // key then let go, the mouse remains the last one used.
    void SetButton(Controller& controller, Element button, bool down) {
        controller.Set(button, down ? 1.f : 0.f);
        if (down) {
            devices.lastActive = &controller;
        }
    }

    void OnKey(const SDL_KeyboardEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        // Keys such as the volume's are no concern of the game, and must not switch it to keyboard play.
        const Element key = ButtonElement(event.keysym.scancode);
        if (std::ranges::count(keys, key) == 0) {
            return;
        }
        SetButton(devices.keyboard, key, down);
        if (down) {
            // Auto-repeats get here as well: the key is already down, so its value stays the same
            // while the key is listed again.
            devices.typedKeys.push_back(static_cast<Key>(key.index));
        }
    }

    // Adds to what the axis holds, so that several events in one frame sum up: motions of 3 and 5
    // pixels give 8.
    void AddToAxis(PointerAxis axis, float amount) {
        devices.mouse.Set(AxisElement(axis), devices.mouse.value(AxisElement(axis)) + amount);
    }

    void MovePointer(Vec2 point, bool byFinger) {
        Pointer& pointer = devices.pointer;
        // Over a bar beside the picture the pointer is as if outside the window, and one that is dragged there stays
        // at the picture's edge.
        const Vec2 position = glm::clamp(point, Vec2(0), Screen::size());
        // A finger that lands has not travelled there.
        if (pointer.present || !byFinger) {
            AddToAxis(PointerAxis::MotionX, position.x - pointer.position.x);
            AddToAxis(PointerAxis::MotionY, position.y - pointer.position.y);
        }
        // Stored only after the travel has been measured from the old position.
        pointer.position = position;
        // Asks about the point as it came, since the clamped position would hide that it lies on a
        // bar.
        pointer.present = Screen::InPicture(point) || devices.mouse.value(ButtonElement(PointerButton::Primary)) != 0;
        pointer.isFinger = byFinger;
    }

    void OnMouseMotion(const SDL_MouseMotionEvent& event) {
        // The system also reports a motion when the window opens under a resting mouse.
        const bool reallyMoved = event.xrel != 0 || event.yrel != 0;
        MovePointer(Screen::FromWindowPoint(Vec2(event.x, event.y)), false);
        // The frame's whole travel counts, not this one event. On a screen 720 high, two steps of
        // 2 pixels the same way reach the 4 that are needed, while a tremble back and forth
        // cancels out.
        const Vec2 travel(devices.mouse.value(AxisElement(PointerAxis::MotionX)),
                          devices.mouse.value(AxisElement(PointerAxis::MotionY)));
        if (reallyMoved && glm::length(travel) >= Input::FromReference(kMouseWakeDistance)) {
            devices.lastActive = &devices.mouse;
        }
    }

    void OnMouseButton(const SDL_MouseButtonEvent& event) {
        const auto button = ToPointerButton(event.button);
        if (!button) {
            return;
        }
        const Vec2 point = Screen::FromWindowPoint(Vec2(event.x, event.y));
        // A press on a bar reaches nothing, and nor does its release.
        if (event.state == SDL_PRESSED && !Screen::InPicture(point)) {
            buttonsOnBars.insert(*button);
            return;
        }
        // The erase both asks and forgets, so the next press is judged afresh. A press that began
        // in the picture is not in the set, and its release goes through even over a bar.
        if (event.state == SDL_RELEASED && buttonsOnBars.erase(*button) > 0) {
            return;
        }
        MovePointer(point, false);
        SetButton(devices.mouse, ButtonElement(*button), event.state == SDL_PRESSED);
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        Pointer& pointer = devices.pointer;
        const Rect picture = Screen::picture();
        const Vec2 window = Vec2(Screen::currentMode().width, Screen::currentMode().height);
        // Touches run from 0 to 1 with y downwards, so y is flipped before scaling, and the
        // picture's corner is then taken off. In a window of 1000 by 800 with the picture starting
        // at (0, 100), a touch at (0.5, 0.25) gives (500, 600) and then (500, 500).
        const Vec2 point = Vec2(event.x, 1 - event.y) * window - picture.min();
        // A finger that lands on a bar touches nothing for as long as it stays down.
        if (event.type == SDL_FINGERDOWN && !Screen::InPicture(point)) {
            fingersOnBars.insert(event.fingerId);
        }
        if (fingersOnBars.contains(event.fingerId)) {
            if (event.type == SDL_FINGERUP) {
                fingersOnBars.erase(event.fingerId);
            }
            return;
        }
        if (event.type == SDL_FINGERDOWN) {
            fingersDown.insert(event.fingerId);
            ++pointer.fingerCount;
            // The finger that leads keeps the pointer until it lifts, even if followsFingers is
            // turned off meanwhile. Fingers already down do not take over after it; the next one
            // to land does.
            if (!leadingFinger && pointer.followsFingers) {
                leadingFinger = event.fingerId;
                // Makes MovePointer leave out the jump from the old position to where the finger
                // landed.
                pointer.present = false;
            }
        } else if (event.type == SDL_FINGERUP) {
            fingersDown.erase(event.fingerId);
            // Kept from going below zero by a release whose landing was not counted.
            pointer.fingerCount = std::max(0, pointer.fingerCount - 1);
        }
        // An empty leadingFinger equals no id, so without a leader every finger stops here,
        // counted but not followed.
        if (leadingFinger != event.fingerId) {
            return;
        }
        // Moves before the button changes. On a release the button is then still down, which
        // leaves the pointer present for the frame in which the release is seen; Update takes it
        // away in the next.
        MovePointer(point, true);
        SetButton(devices.mouse, ButtonElement(PointerButton::Primary), event.type != SDL_FINGERUP);
        if (event.type == SDL_FINGERUP) {
            leadingFinger.reset();
        }
    }

    void OnPadButton(const SDL_ControllerButtonEvent& event) {
        if (Controller* pad = FindPad(event.which)) {
            SetButton(*pad, ButtonElement(event.button), event.state == SDL_PRESSED);
        }
    }

    void OnPadAxis(const SDL_ControllerAxisEvent& event) {
        Controller* pad = FindPad(event.which);
        if (pad == nullptr) {
            return;
        }
        const Element axis{ElementType::Axis, event.axis};
        // SDL's sticks grow downwards, while PadAxis has y up. A stick pulled fully down reads
        // 32767, which becomes 1 and is stored as -1.
        const bool pointsDown = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
        const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
        pad->Set(axis, pointsDown ? -value : value);
        // Only passing the half mark since the last frame counts, in either direction. A stick
        // held at 0.8 does not keep taking over from a mouse or keyboard used after it.
        if (std::abs(pad->value(axis)) > kStickWakeValue && std::abs(pad->previousValue(axis)) <= kStickWakeValue) {
            devices.lastActive = pad;
        }
    }

    // With pads 0 and 2 connected the next one gets 1, so a pad that is plugged in again can have
    // its old number back.
    int LowestFreePadId() const {
        int id = 0;
        while (std::ranges::any_of(devices.pads, [id](const auto& pad) { return pad->id == id; })) {
            ++id;
        }
        return id;
    }

    void Connect(int deviceIndex) {
        const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        // SDL gives a negative instance for an index that is no longer valid. A pad that is
        // already open must not get a second controller.
        if (instance < 0 || openPads.contains(instance)) {
            return;
        }
        SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
        if (handle == nullptr) {
            Log::Warning("Cannot open a pad: {}", SDL_GetError());
            return;
        }
        const char* name = SDL_GameControllerName(handle);
        auto pad = std::make_unique<Controller>(ControllerType::Joystick, LowestFreePadId(), name ? name : "Pad");
        pad->hardwareGuid = FormatGuid(SDL_JoystickGetDeviceGUID(deviceIndex));
        // The plain pointer is taken before the pad is moved into the list. It stays good, since
        // the move hands over ownership and leaves the controller where it is.
        openPads.emplace(instance, OpenPad{{handle, &SDL_GameControllerClose}, pad.get()});
        // Listeners are told last, when the pad can be found both by its instance and in the list.
        devices.onConnected(*devices.pads.emplace_back(std::move(pad)));
    }

    void Disconnect(SDL_JoystickID instance) {
        const Controller* pad = FindPad(instance);
        if (pad == nullptr) {
            return;
        }
        // Cleared whichever device was active, so that it cannot point at the controller destroyed
        // below.
        devices.lastActive = nullptr;
        // Listeners get the controller while it still exists. Only then does the handle close and
        // the controller leave the list, which destroys it.
        devices.onDisconnected(*pad);
        openPads.erase(instance);
        std::erase_if(devices.pads, [pad](const auto& other) { return other.get() == pad; });
    }

    InputDevices& devices;
    // The keys that OnKey lets through, listed once instead of at each key event.
    const std::vector<Element> keys = ElementsOf(ControllerType::Keyboard);
    bool started = false;
    // Lives across frames: what could not be applied in this one stays at the front for the next.
    std::deque<SDL_Event> waiting;
    std::map<SDL_JoystickID, OpenPad> openPads;
    std::optional<SDL_FingerID> leadingFinger;
    std::set<PointerButton> buttonsOnBars;
    std::set<SDL_FingerID> fingersOnBars;
    std::set<SDL_FingerID> fingersDown;
};

PLATFORM_SERVICE(InputDevices);

InputDevices::InputDevices()
    : keyboard(ControllerType::Keyboard, 0, "Keyboard"),
      mouse(ControllerType::Mouse, 0, "Mouse"),
      pump(std::make_unique<Pump>(*this)) {
    Engine::on(Phase::Input).Add(this, &InputDevices::Update);
}

// Defaulted here because destroying the pump's unique_ptr needs the whole definition of Pump.
InputDevices::~InputDevices() = default;

void InputDevices::SetTextEntry(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InputDevices::Update() {
    // Runs before this frame's events, so the pointer goes one frame after the finger's release
    // was applied, and a finger landing now can bring it back.
    if (pointer.isFinger && mouse.value(ButtonElement(PointerButton::Primary)) == 0) {
        pointer.present = false;
    }
    // Text and keys last for one frame, so they are emptied before the pump adds to them.
    typedText.clear();
    typedKeys.clear();
    // Every device must begin its frame before the pump runs, since MustWait judges each event by
    // what has changed since then.
    keyboard.BeginFrame();
    mouse.BeginFrame();
    for (const auto& pad : pads) {
        pad->BeginFrame();
    }
    pump->Run();
    // Comes last, so that listeners find all devices as they stand for this frame.
    onUpdated();
}

}  // namespace Platform
