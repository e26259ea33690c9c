/*
 * Plays a scenario script against the shipped game content with a virtual SDL controller as the
 * input device, and checks driving, key hints and HUD presses. The fixture builds the game
 * session, then the host around it, then the virtual stick, and registers script commands that
 * write to that stick. What a command writes reaches the game when the host runs a frame: it polls
 * the pad, applies the key bindings, feeds the HUD and the game's input, and then steps the
 * session.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/headless/GameSession.h"
#include "app/headless/ScenarioModules.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioRunner.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/KeyHint.h"
#include "engine/render/Gamepads.h"
#include "engine/render/InputFeeder.h"
#include "engine/render/UiInteraction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"
#include "game/GameRun.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

namespace {

// The window loop's input half without a window: SDL's controller system alone, a
// virtual pad on it, and each frame the pad's events through the bindings to the HUD
// and the game's input, as the window feeds them.
class PadHost final : public frontend::ScenarioHost {
public:
    explicit PadHost(frontend::GameSession& session) : session_(session) {}

    engine::Runtime& runtime() override { return session_.runtime(); }
    engine::Clock& clock() override { return session_.clock(); }
    float frameTime() const override { return session_.frameTime(); }
    void restart() override { session_.restart(); }

    // One event list passes through every step. The bindings are applied to it first because both
    // the HUD and the game's input read it afterwards, and the session runs last so that the game
    // sees this frame's input in this same frame.
    void runFrame() override {
        engine::Runtime& rt = session_.runtime();
        engine::Input& input = rt.service<engine::Input>();
        // The vector is a member reused from frame to frame, so it is emptied here to keep last
        // frame's events from being handled twice.
        events_.clear();
        pads_.poll(events_);
        engine::InputFeeder::bindPadButtons(events_, input.bindings());
        // There is no window to ask for a size. The HUD layout and the input feed must be given
        // the same one, or their positions would not agree.
        const glm::vec2 screen(1280.0f, 720.0f);
        interaction_.handle(engine::UiFrame::collect(rt.findObjectsOfType<engine::Canvas>(), screen), events_,
                            &input.bindings());
        input.beginFrame();
        feeder_.feed(input, events_, glm::ivec2(screen), false);
        input.settle(session_.frameTime());
        session_.runFrame();
    }

    engine::Gamepads& pads() { return pads_; }

private:
    frontend::GameSession& session_;
    engine::Gamepads pads_;
    engine::InputFeeder feeder_;
    engine::UiInteraction interaction_;
    std::vector<engine::WindowEvent> events_;
};

struct PadButtonName {
    const char* name;
    SDL_GameControllerButton button;
};
// The names a script may give to pad-button; any other name ends in a ScriptError.
constexpr PadButtonName kPadButtonNames[] = {{"A", SDL_CONTROLLER_BUTTON_A},
                                             {"B", SDL_CONTROLLER_BUTTON_B},
                                             {"X", SDL_CONTROLLER_BUTTON_X},
                                             {"Y", SDL_CONTROLLER_BUTTON_Y}};

class GamepadTest : public ::testing::Test {
protected:
    // A failed ASSERT in here skips the test body but not TearDown, which may then find stick_
    // still null.
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        frontend::GameSession::Settings s;
        s.dataDir = dir_.path();
        s.makeLoader = [] {
            return std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{GT_SHIPPED_CONTENT_DIR});
        };
        s.onStart = [](engine::Runtime& rt) {
            game::prepareRun(rt);
            rt.scenes().setFinishLoadsEachFrame(true);
        };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
        // The fixture makes no SDL_Init call of its own, so the host and its Gamepads must exist
        // before the virtual stick is attached.
        host_ = std::make_unique<PadHost>(*session_);
        // The stick gets as many axes and buttons as the controller enums count, so the commands
        // below can pass enum values as raw axis and button numbers.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick_ = SDL_JoystickOpen(index);
        ASSERT_NE(stick_, nullptr) << SDL_GetError();

        ext_.addCommand("pad-axis", [this](const frontend::ScenarioCommand& c, frontend::ScenarioContext&) {
            const std::string& axis = c.args[0].text;
            const float v = float(*frontend::literals::number(c.args[1].text));
            // The script's -1..1 becomes SDL's integer range: 0.2 gives 6553, and 5 is clamped to
            // 1 and gives 32767. As raw never goes below -32767, negating it for LeftY still fits
            // a Sint16.
            const auto raw = Sint16(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            // The game's forward is the stick pushed up, which SDL counts negative.
            if (axis == "LeftY") SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(-raw));
            else if (axis == "LeftX") SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, raw);
            else throw frontend::ScriptError("no pad axis " + axis);
        }, frontend::Syntax{"<name> <number>"});
        // A press takes two frames, one with the button down and one with it up again, so the step
        // ends with the button released. An unknown name throws before any frame has run.
        ext_.addCommand("pad-button", [this](const frontend::ScenarioCommand& c, frontend::ScenarioContext& ctx) {
            for (const PadButtonName& b : kPadButtonNames) {
                if (c.args[0].text != b.name) continue;
                SDL_JoystickSetVirtualButton(stick_, b.button, 1);
                ctx.host().runFrame();
                SDL_JoystickSetVirtualButton(stick_, b.button, 0);
                ctx.host().runFrame();
                return;
            }
            throw frontend::ScriptError("no pad button " + c.args[0].text);
        }, frontend::Syntax{"<name>"});
        // Asks for the hint text with the current bindings and the device used last, so a pad
        // label is expected only after the pad has given input.
        ext_.addExpectation("pad-hint", [](const frontend::ScenarioCommand& c, frontend::ScenarioContext&) {
            const auto& in = engine::Input::current();
            const std::string shown = engine::KeyHint::shown(c.args[0].text, &in.bindings(),
                                                             in.lastDevice() == engine::Input::Device::Gamepad);
            return frontend::CheckResult{shown == c.args[1].text, "the hint " + c.args[0].text + " shows \"" + shown + "\""};
        }, frontend::Syntax{"<name> <text>"});
        frontend::installScenarioModules(ext_);
    }

    // The host holds a reference to the session, so it has to go before the session does.
    void TearDown() override {
        host_.reset();  // the pads' system first, then the virtual stick with it
        session_.reset();
        if (stick_) SDL_JoystickClose(stick_);
        SDL_JoystickDetachVirtual(0);
        SDL_Quit();
    }

    // A failing script is reported here with all the runner's output, so a test may ignore the
    // returned status.
    int play(const std::string& script) {
        std::ostringstream out, err;
        frontend::ScenarioRunner runner(*host_, out, err, &ext_);
        const int status = runner.run("pad.scn", script);
        EXPECT_EQ(status, 0) << out.str() << err.str();
        return status;
    }

    testsupport::TempDir dir_;
    engine::Clock clock_ = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    std::unique_ptr<frontend::GameSession> session_;
    std::unique_ptr<PadHost> host_;
    frontend::ScenarioExtensions ext_;
    SDL_Joystick* stick_ = nullptr;
};

// The first half drives with the default keys; the second rebinds key_use, restarts and repeats
// the setup, since the restart begins a new run. The final count shows that the virtual stick was
// the one pad the host knew.
TEST_F(GamepadTest, ThePadDrivesTheTruckAndPressesHudButtonsByTheirActions) {
    play(R"(
store set int CutSceneStart 1
store set int RateUs 1
scene OV_Gameplay
frames 2
call OV_GameController.SwitchToTruckForMission
expect field OV_GameController.inCar == true
pad-axis LeftY 1
wait 3
expect field VehicleController.speed > 5
expect pad-hint E "X"
expect pad-hint Enter "Start"
expect pad-hint G ""
pad-axis LeftY 0
wait 4
# The drive key moved to Q: the pad's X still stands for it and presses GET OUT.
store set text key_use "Q"
restart
store set int CutSceneStart 1
store set int RateUs 1
scene OV_Gameplay
frames 2
call OV_GameController.SwitchToTruckForMission
expect field OV_GameController.inCar == true
pad-axis LeftY 0.2
frames 10
pad-axis LeftY 0
wait 2
pad-button X
expect field OV_GameController.inCar == false
)");
    EXPECT_EQ(host_->pads().count(), 1);
}

}  // namespace
