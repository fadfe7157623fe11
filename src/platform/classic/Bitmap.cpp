#include "platform/classic/Bitmap.h"

namespace platform::classic {

void Bitmap::setWidth(double width) {
    if (bitmapData && bitmapData->width > 0) {
        scaleX = width / bitmapData->width;
    }
}

void Bitmap::setHeight(double height) {
    if (bitmapData && bitmapData->height > 0) {
        scaleY = height / bitmapData->height;
    }
}

} // namespace platform::classic
