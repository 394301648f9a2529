#pragma once

namespace Playtest {

/// How the campaign is played once a tutorial has let go.
enum class PlayStyle {
    Good,  ///< Like an attentive person.
    Rush,  ///< Buys the cheapest soldier and attacks.
    Idle,  ///< Does nothing.
};

}  // namespace Playtest
