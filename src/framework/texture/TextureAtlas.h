#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/gpu/SubTexture.h"
#include "platform/gpu/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// One atlas descriptor: the named regions of one texture. The texture is set
/// once it has loaded; until then the atlas only knows names and regions.
///
/// The descriptor is XML of this form, coordinates in pixels of the texture at
/// full size:
///
///     <TextureAtlas imagePath="marchingBand.png">
///       <SubTexture name="i0" x="0" y="0" width="64" height="32"/>
///       <SubTexture name="flag" x="64" y="0" width="40" height="40"
///                   frameX="-2" frameY="-3" frameWidth="44" frameHeight="46"/>
///     </TextureAtlas>
///
/// The frame attributes are optional and come all four together: a picture
/// whose transparent border was cut away keeps its original size (frameWidth,
/// frameHeight) and place (the negated offset frameX, frameY of the region in
/// it). Regions are divided by the atlas scale. A SubTexture with a missing
/// or bad number, or marked rotated, is left out and reported.
class TextureAtlas {
public:
    /// Parses `xml`; a descriptor that is not well-formed gives an empty atlas and a trace line.
    TextureAtlas(std::string_view xml, double scale, std::string_view source = "");

    /// The sub-texture names in descriptor order, all or those starting with `prefix`.
    std::vector<std::string> getNames(std::string_view prefix = "") const;
    bool hasName(std::string_view name) const { return _regions.count(name) != 0; }

    const std::shared_ptr<platform::gpu::Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<platform::gpu::Texture> texture);
    /// The named sub-texture, or null when the name is unknown or no texture is set.
    std::shared_ptr<const platform::gpu::SubTexture> getTexture(std::string_view name) const;

private:
    struct Region {
        platform::Rectangle region;
        std::optional<platform::Rectangle> frame;
        std::shared_ptr<const platform::gpu::SubTexture> texture;
    };

    void parse(std::string_view xml, double scale, std::string_view source);

    std::vector<std::string> _names;
    std::map<std::string, Region, std::less<>> _regions;
    std::shared_ptr<platform::gpu::Texture> _texture;
};

} // namespace framework
