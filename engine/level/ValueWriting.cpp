/*
 * Writes colours and curves in forms their readers accept: hex text or a channel list, and a list
 * of four-number keys.
 */
#include "engine/level/ValueWriting.h"

#include <fmt/format.h>

#include "engine/animation/AnimationCurve.h"

namespace Orvane::Engine {

void ValueWriting<Color>::Write(YAML::Emitter& out, const Color& value, const ValueWriter&) {
  const Color bytes = Color::FromBytes(value.RedByte(), value.GreenByte(), value.BlueByte(), value.AlphaByte());
  // Hex is used only if the colour rebuilt from its bytes equals the original; otherwise the
  // channels are written as numbers, so no precision is lost.
  if (bytes == value) {
    std::string hex = fmt::format("#{:02X}{:02X}{:02X}", value.RedByte(), value.GreenByte(), value.BlueByte());
    // Full alpha is left out: opaque red is "#FF0000", with alpha byte 128 "#FF000080".
    if (value.AlphaByte() != 255) hex += fmt::format("{:02X}", value.AlphaByte());
    out << YAML::DoubleQuoted << hex;
    return;
  }
  out << YAML::Flow << YAML::BeginSeq;
  for (float channel : {value.r, value.g, value.b, value.a}) WriteNumber(out, channel);
  out << YAML::EndSeq;
}

void ValueWriting<AnimationCurve>::Write(YAML::Emitter& out, const AnimationCurve& value, const ValueWriter&) {
  out << YAML::Flow << YAML::BeginSeq;
  for (const Keyframe& key : value.Keys()) {
    out << YAML::Flow << YAML::BeginSeq;
    for (float part : {key.time, key.value, key.inTangent, key.outTangent}) WriteNumber(out, part);
    out << YAML::EndSeq;
  }
  out << YAML::EndSeq;
}

}  // namespace Orvane::Engine
