#pragma once

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;

// How the scenario runner and the renderer find the UI of an object they were pointed
// at. A control's own component wins; a label or picture may also sit on a descendant
// (a button's caption, a bar's fill), and hidden descendants count, so a hidden label
// can still be read.
Text* labelOf(const GameObject& o);
Image* imageOf(const GameObject& o);
Button* buttonOf(const GameObject& o);
Slider* sliderOf(const GameObject& o);
Toggle* toggleOf(const GameObject& o);
InputField* inputFieldOf(const GameObject& o);
// The outermost Canvas on `o` or above it, which sets its layout and draw order.
Canvas* canvasOf(const GameObject& o);

}  // namespace engine
