#pragma once

#include "engine/core/TypeDesc.h"

// Shared colours of the model catalogue, so that tyres, glass and skin match across
// models.
namespace game::palette {

using engine::Color;

inline const Color kTyre{0.08f, 0.08f, 0.09f, 1.0f};
inline const Color kGlass{0.16f, 0.24f, 0.32f, 1.0f};
inline const Color kChrome{0.70f, 0.71f, 0.74f, 1.0f};
inline const Color kDarkMetal{0.22f, 0.23f, 0.25f, 1.0f};
inline const Color kBlack{0.05f, 0.05f, 0.06f, 1.0f};
inline const Color kWhite{0.92f, 0.92f, 0.90f, 1.0f};
inline const Color kSkin{0.87f, 0.68f, 0.55f, 1.0f};
inline const Color kSkinDark{0.55f, 0.38f, 0.27f, 1.0f};
inline const Color kHair{0.25f, 0.16f, 0.09f, 1.0f};
inline const Color kJeans{0.17f, 0.25f, 0.42f, 1.0f};
inline const Color kWood{0.52f, 0.35f, 0.20f, 1.0f};
inline const Color kBark{0.36f, 0.25f, 0.16f, 1.0f};
inline const Color kLeaf{0.24f, 0.50f, 0.20f, 1.0f};
inline const Color kConcrete{0.62f, 0.62f, 0.60f, 1.0f};
inline const Color kAsphalt{0.20f, 0.20f, 0.22f, 1.0f};
inline const Color kOrange{0.95f, 0.45f, 0.08f, 1.0f};
inline const Color kRed{0.80f, 0.10f, 0.08f, 1.0f};
inline const Color kYellow{0.95f, 0.80f, 0.15f, 1.0f};

inline const Color kHeadlight{0.95f, 0.92f, 0.70f, 1.0f};
inline const Color kTaillight{0.55f, 0.02f, 0.02f, 1.0f};
inline const Color kWarmLamp{1.00f, 0.85f, 0.55f, 1.0f};

// The colour at a fraction of its brightness, opacity kept (for glows and unlit lamps).
inline Color dimmed(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace game::palette
