#pragma once

#include "framework/screens/screens/GpuScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::kine {
class KineClick;
class KinePlayer;
} // namespace framework::kine

namespace framework {

/// A GPU screen showing one Kine animation with its click areas.
///
/// Its atlas is called `name` and read from "name/subName"; its animation is
/// "name/subName.amf", drawn with the atlas's images of the first prefix.
/// While running, each update refreshes the click areas, draws the players
/// and then steps the one animation clock, so what a step changes is drawn
/// at the next update.
class KineScreen : public GpuScreen {
public:
    /// No prefixes means {"i"}; no sub-name means the name.
    explicit KineScreen(std::string name, std::vector<std::string> prefixes = {},
                        std::string subName = {});
    ~KineScreen() override;

    /// Declares the screen's atlas after any a subclass declared first.
    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

protected:
    virtual void updateKineClicks();
    virtual void renderKinePlayers();

    std::string _name;
    std::string _subName;
    std::vector<std::string> _prefixes;
    /// Both exist from enterStart to exitFinish.
    std::unique_ptr<kine::KinePlayer> _kinePlayer;
    std::unique_ptr<kine::KineClick> _kineClick;
};

} // namespace framework
