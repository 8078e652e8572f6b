/*
 * Holds how a model is shown and grouped, as structs of public fields behind the corvane
 * interfaces. The getters read the fields at the time of the call: an empty optional answers
 * kUnspecified, while a plain field always has an answer. The objects name each other and the
 * geometry by id alone, so they own none of what they name, and no id is checked here.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "corvane/presentation.h"
#include "host/object.h"

namespace host {

// Every field starts empty, so a new style specifies nothing, and a consumer can tell an unset
// opacity from one that was set to 1.
struct Style : Object<corvane::IRenderStyle> {
    std::optional<corvane::Color> color;
    std::optional<double> opacity;
    std::optional<corvane::MarkerEnum> marker;
    std::optional<double> markerSize;
    std::optional<corvane::LineFontEnum> lineFont;
    std::optional<double> lineWidth;
    std::optional<corvane::StyleTargetEnum> target;

    IsValueSpecifiedEnum StyleColor(corvane::Color& out) const override { return Answer(color, out); }
    IsValueSpecifiedEnum Opacity(double& out) const override { return Answer(opacity, out); }
    IsValueSpecifiedEnum MarkerCode(corvane::MarkerEnum& out) const override { return Answer(marker, out); }
    IsValueSpecifiedEnum MarkerSize(double& out) const override { return Answer(markerSize, out); }
    IsValueSpecifiedEnum LineFontCode(corvane::LineFontEnum& out) const override { return Answer(lineFont, out); }
    IsValueSpecifiedEnum LineWidth(double& out) const override { return Answer(lineWidth, out); }
    IsValueSpecifiedEnum TargetCode(corvane::StyleTargetEnum& out) const override { return Answer(target, out); }
};

struct Group : Object<corvane::IGroup> {
    IdSet members;
    // Has no unspecified state: a group without a description answers an empty string.
    UTF16String description;

    IdSet MemberIds() const override { return members; }
    UTF16String Description() const override { return description; }
};

struct Layer : WithVisibility<Object<corvane::ILayer>> {
    std::uint32_t number = 0;
    IdSet members;
    // Answered apart from `members`; nothing here copies ids from one set to the other.
    IdSet associatedIds;
    UTF16String description;

    std::uint32_t LayerNumber() const override { return number; }
    IdSet MemberIds() const override { return members; }
    IdSet AssociatedIds() const override { return associatedIds; }
    UTF16String Description() const override { return description; }
};

/// By default it looks down on the origin.
struct Camera : Object<corvane::ICamera> {
    corvane::ProjectionKindEnum projection = corvane::ProjectionKindEnum::kParallel;
    // Declares what the camera's lengths mean; changing it converts none of the numbers below.
    std::optional<UnitTypeEnum> unit = UnitTypeEnum::kMillimetre;
    // The type is qualified because the getter named Position hides it inside this struct.
    corvane::Position position = {0, 0, 100};
    // Belongs together with `position` and `up`: by default the eye is at z = 100 and looks along
    // -z, with y upwards in the picture. When you turn one direction, keep the other from becoming
    // parallel to it.
    Vector direction = {0, 0, -1};
    Vector up = {0, 1, 0};
    // Empty by default, like the aspect ratio, so of the three view measures a new camera
    // specifies only the height.
    std::optional<double> viewPlaneDistance;
    std::optional<double> aspectRatio;
    std::optional<double> viewHeight = 100;

    corvane::ProjectionKindEnum ProjectionKind() const override { return projection; }
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& out) const override { return Answer(unit, out); }
    corvane::Position Position() const override { return position; }
    corvane::UnitVector Direction() const override { return direction; }
    corvane::UnitVector UpVector() const override { return up; }
    IsValueSpecifiedEnum ViewPlaneDistance(double& out) const override { return Answer(viewPlaneDistance, out); }
    IsValueSpecifiedEnum AspectRatio(double& out) const override { return Answer(aspectRatio, out); }
    IsValueSpecifiedEnum ViewHeight(double& out) const override { return Answer(viewHeight, out); }
};

// No field is optional, so an override always states all of them: one meant only to hide something
// also answers its empty styles and its default transformation.
struct ViewOverride {
    IdSet path = {};
    bool visible = true;
    IdSet styles = {};
    Matrix3d transformation = {};
};

struct View : Object<corvane::IView> {
    IdSet cameras;
    bool active = false;
    std::optional<UnitTypeEnum> unit = UnitTypeEnum::kMillimetre;
    std::vector<ViewOverride> overrides;

    IdSet CameraIds() const override { return cameras; }
    bool IsActive() const override { return active; }
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& out) const override { return Answer(unit, out); }

    std::size_t NumberOfOverrides() const override { return overrides.size(); }
    // Like the three getters below, throws `std::out_of_range` for an index at or past
    // NumberOfOverrides().
    IdSet OverridePath(std::size_t index) const override { return overrides.at(index).path; }
    bool OverrideVisibility(std::size_t index) const override { return overrides.at(index).visible; }
    Matrix3d OverrideTransformation(std::size_t index) const override { return overrides.at(index).transformation; }
    IdSet OverrideStyles(std::size_t index) const override { return overrides.at(index).styles; }
};

}  // namespace host
