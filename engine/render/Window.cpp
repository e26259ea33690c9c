/*
 * Opens the SDL window with its OpenGL context and turns SDL's event queue into engine events.
 * Construction goes from video to window to context to GL functions, since each step needs the one
 * before, and the gamepads come last. Polling offers each event to the gamepads first and
 * translates what they leave. The other methods mostly pass straight to SDL, GL or the gamepads,
 * relying on construction having finished and, for GL calls, on the context being current.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <link.h>

#include <GL/glew.h>
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlKeyMap.h"
#include "engine/render/WindowUnavailable.h"

namespace engine {

namespace {
// The header keeps the window as a void pointer, so its users need no SDL types.
SDL_Window* asWindow(void* w) { return static_cast<SDL_Window*>(w); }

// The GL driver unloads itself when the window closes. Keeping it to the end of the
// process costs nothing and lets a leak checker still see the memory the driver keeps
// for itself, instead of reporting it as the game's.
void keepGlDriverLoaded() {
    // This walks the libraries loaded right now, so it has to run after the context exists and has
    // brought the driver in.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/dri/") != std::string::npos || name.find("libGLX_mesa") != std::string::npos) {
                // RTLD_NOLOAD loads nothing new; it finds the copy already in memory, and
                // RTLD_NODELETE marks that copy to stay. The mark outlasts any later dlclose, so
                // the returned handle is not needed.
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // A nonzero result would end the walk at the first library, and several can match.
            return 0;
        },
        nullptr);
}
}  // namespace

// A constructor that throws never reaches the destructor, so each failure below releases by hand,
// newest first, whatever is already open.
Window::Window(const WindowOptions& options) : vsync_(options.vsync) {
    // Without a display SDL would try Wayland (which complains on the terminal) and
    // then settle for drawing nowhere; say so plainly instead. A video driver chosen
    // by hand (a console's KMS/DRM) is the player's call.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // Only presence is tested: a variable set to an empty text still counts as set.
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw WindowUnavailable("no display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowUnavailable(std::string("no display can be opened (") + SDL_GetError() + ")");
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // This also turns away a driver chosen by hand: SDL_VIDEODRIVER=dummy passes the first check
    // and ends here. The name was copied because the message needs it after video has shut down.
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowUnavailable("no display can be opened (only SDL's " + driver + " video driver is available)");
    }
    // These must be set before the window is created, because SDL picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the framebuffer can have more pixels than the window has units, which
    // is why the two sizes are asked for separately.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int w = std::max(options.width, 64), h = std::max(options.height, 64);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        // The reason is copied before cleaning up, as further SDL calls may replace the error
        // text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowUnavailable("the window cannot be opened (" + why + ")");
    }
    fullscreen_ = options.fullscreen;
    context_ = SDL_GL_CreateContext(asWindow(window_));
    if (!context_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(asWindow(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowUnavailable("no OpenGL 3.3 core context is available (" + why + ")");
    }
    // GLEW needs the current context that SDL_GL_CreateContext left behind. The flag must be set
    // before glewInit, so that it looks up functions without relying on the extension string.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW asks for the extension string the old way, which a core context refuses;
    // the error that leaves behind means nothing.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (glew != GLEW_OK) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(asWindow(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowUnavailable(std::string("OpenGL functions cannot be loaded (") +
                                reinterpret_cast<const char*>(glewGetErrorString(glew)) + ")");
    }
    // The swap interval belongs to the current context, so it cannot be set any earlier.
    setVsync(options.vsync);
    keepGlDriverLoaded();
    pads_ = std::make_unique<Gamepads>();
}

std::string Window::describe() const {
    const glm::ivec2 s = size();
    const GLubyte* version = glGetString(GL_VERSION);
    return std::to_string(s.x) + "x" + std::to_string(s.y) + ", OpenGL " +
           (version ? reinterpret_cast<const char*>(version) : "?") + " on " + glRenderer();
}

Window::~Window() {
    // Left to the member's own destruction, the gamepads would go only after this body, when SDL
    // may already have quit.
    pads_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(asWindow(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user of the process: what SDL set up for itself goes too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string Window::glRenderer() const {
    const GLubyte* r = glGetString(GL_RENDERER);
    return r ? reinterpret_cast<const char*>(r) : "unknown";
}

void Window::swap() { SDL_GL_SwapWindow(asWindow(window_)); }

void Window::finishDrawing() { glFinish(); }

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(asWindow(window_), &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(asWindow(window_), &w, &h);
    // At least one pixel each way, so an aspect ratio taken from this never divides by zero.
    return {std::max(w, 1), std::max(h, 1)};
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen_); }

bool Window::setFullscreen(bool on) {
    if (on == fullscreen_) return true;
    // The desktop kind of fullscreen covers the screen at its present resolution instead of
    // switching the display mode; 0 makes it a window again.
    if (SDL_SetWindowFullscreen(asWindow(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn("fullscreen cannot be switched: {}", SDL_GetError());
        return false;
    }
    fullscreen_ = on;
    return true;
}

void Window::setSize(int width, int height) {
    // A fullscreen window keeps the size for when it is a window again.
    SDL_SetWindowSize(asWindow(window_), std::max(width, 64), std::max(height, 64));
    // Resizing keeps the top left corner in place, so the window is centred again afterwards.
    if (!fullscreen_) SDL_SetWindowPosition(asWindow(window_), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Window::setVsync(bool on) {
    // Adaptive sync first when asked for vsync: a late frame then tears instead of
    // waiting a whole refresh.
    bool ok = on ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
    // If adaptive sync is refused but plain vsync is taken, that counts as success; if both are
    // refused, the flag stays untouched.
    if (ok) vsync_ = on;
    return ok;
}

void Window::setTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::rumble(float strength, float seconds) { pads_->rumble(strength, seconds); }

void Window::allowScreenSaver(bool allow) {
    if (allow) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

int Window::padCount() const { return pads_->count(); }

void Window::pollEvents(std::vector<WindowEvent>& out) {
    SDL_Event e;
    // This empties the whole queue and also pumps the system's events, so SDL wants it on the
    // thread that started video.
    while (SDL_PollEvent(&e)) {
        if (pads_->handle(&e, out)) continue;
        // A fresh event each turn keeps fields of the previous one from leaking in.
        WindowEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.type = WindowEvent::Type::Quit;
                out.push_back(ev);
                break;
            case SDL_WINDOWEVENT:
                // SDL sends this for every change of size, including one made by setSize. No size
                // is passed on; the reader asks for it.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ev.type = WindowEvent::Type::Resized;
                    out.push_back(ev);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ev.type = WindowEvent::Type::FocusLost;
                    out.push_back(ev);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    ev.type = WindowEvent::Type::FocusGained;
                    out.push_back(ev);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    ev.type = WindowEvent::Type::Hidden;
                    out.push_back(ev);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    ev.type = WindowEvent::Type::Shown;
                    out.push_back(ev);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.type = WindowEvent::Type::Key;
                // This is the key by the player's layout, not by its place on the keyboard; keys
                // the engine has no code for are dropped below.
                ev.key = keyFromSdl(e.key.keysym.sym);
                ev.down = e.type == SDL_KEYDOWN;
                ev.repeat = e.key.repeat != 0;
                if (ev.key != KeyCode::None) out.push_back(ev);
                break;
            case SDL_TEXTINPUT:
                // While text input is on, one typed letter gives both a Key and a Text event, so
                // readers must choose which to heed.
                ev.type = WindowEvent::Type::Text;
                ev.text = e.text.text;
                out.push_back(ev);
                break;
            case SDL_MOUSEMOTION:
                ev.type = WindowEvent::Type::MouseMove;
                ev.position = {float(e.motion.x), float(e.motion.y)};
                // Position keeps y downwards but motion turns it up: a move 5 up arrives as yrel
                // -5 and leaves as +5.
                ev.motion = {float(e.motion.xrel), float(-e.motion.yrel)};
                out.push_back(ev);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                ev.type = WindowEvent::Type::MouseButton;
                ev.down = e.type == SDL_MOUSEBUTTONDOWN;
                ev.position = {float(e.button.x), float(e.button.y)};
                const Uint8 b = e.button.button;
                // Side buttons map to None and are dropped.
                ev.key = b == SDL_BUTTON_LEFT ? KeyCode::Mouse0 : b == SDL_BUTTON_RIGHT ? KeyCode::Mouse1
                         : b == SDL_BUTTON_MIDDLE ? KeyCode::Mouse2 : KeyCode::None;
                if (ev.key != KeyCode::None) out.push_back(ev);
                break;
            }
            case SDL_MOUSEWHEEL:
                ev.type = WindowEvent::Type::Wheel;
                // Flipped (natural) scrolling reports the opposite sign, so it is turned back: -1
                // flipped becomes +1.
                ev.wheel = float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                out.push_back(ev);
                break;
            default: break;
        }
    }
}

}  // namespace engine
