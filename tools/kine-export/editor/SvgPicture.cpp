/*
 * Shows a shared SvgDocument shifted so that its registration point falls on the object's origin;
 * bounds and paint apply the same shift and must stay in step.
 */
#include "SvgPicture.h"

namespace tools::kine {

SvgPicture::SvgPicture(std::string name, const framework::kine::EditorClip* parent,
                       std::shared_ptr<const SvgDocument> document, platform::Point registration,
                       std::optional<std::string> text)
    : EditorNode(std::move(name), parent), _document(std::move(document)),
      _registration(registration), _text(std::move(text)) {}

platform::Rectangle SvgPicture::bounds() const {
    platform::Rectangle ink = _document->inkBounds();
    // Ink at 10, 5 with a registration of 25, 15 lands at -15, -10; its size stays.
    ink.x -= _registration.x;
    ink.y -= _registration.y;
    return ink;
}

void SvgPicture::paint(cairo_t* cr) const {
    cairo_save(cr);
    cairo_translate(cr, -_registration.x, -_registration.y);
    _document->render(cr);
    cairo_restore(cr);
}

} // namespace tools::kine
