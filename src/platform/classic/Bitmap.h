#pragma once

#include "platform/classic/BitmapData.h"
#include "platform/classic/DisplayObject.h"

#include <memory>

namespace platform::classic {

/// Shows one bitmap data at its own size, times the object's scale. Several
/// bitmaps may share one data.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr)
        : bitmapData(std::move(data)) {}

    std::shared_ptr<const BitmapData> bitmapData;

    double width() const { return bitmapData ? bitmapData->width * scaleX : 0; }
    double height() const { return bitmapData ? bitmapData->height * scaleY : 0; }
    /// Sets the shown size by scaling; nothing without data of a non-zero size.
    void setWidth(double width);
    void setHeight(double height);
};

} // namespace platform::classic
