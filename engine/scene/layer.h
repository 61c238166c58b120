// Layers group nodes, and a scene is the root of a screen's tree.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Covers the window. It scales and turns about its anchor, at first the centre; changing that does not move it.
class Layer : public Node {
public:
    Layer();

    /// Loads a picture or a particle file now and holds it for the layer's life, so that no frame has to wait for it.
    void preload(const std::string& name);
    void preload(std::initializer_list<const char*> names);

private:
    std::vector<std::shared_ptr<const void>> preloaded;
};

class Scene : public Layer {};

} // namespace engine
