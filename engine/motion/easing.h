// The curves along which a value travels from its start to its end.
#pragma once

namespace engine {

enum class Ease {
    linear,
    smooth,
    in,
    out,
    step,     ///< stays at the start until the very end
    back_in,  ///< draws back before it sets off
    back_out, ///< overshoots before it settles
    back_in_out,
    elastic_in_out, ///< with a period of 0.3
};

/// The share of the way covered after `time`, a share of the duration. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float time);

} // namespace engine
