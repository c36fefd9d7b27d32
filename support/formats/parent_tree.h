// The trees of classes, phrases and environments, which the tables give as each node's parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavel {

// Node 0 is the root, and a parent has a smaller number than its children.
struct ParentTree {
    static constexpr std::size_t maxNodes = 255;

    std::vector<std::uint8_t> parents; // of nodes 1, 2, ...

    int count() const { return static_cast<int>(parents.size()); }
    // 0 for the root and for a node that the tree lacks.
    int parent(int node) const { return node >= 1 && node <= count() ? parents[node - 1] : 0; }

    // True when `ancestor` is `node` or lies above it.
    bool branchTo(int ancestor, int node) const {
        while (node > ancestor && node > 0)
            node = parent(node);
        return node == ancestor;
    }

    // The nearest node, from `a` upward, that is `b` or lies above it.
    int coparent(int a, int b) const {
        while (a != 0 && !branchTo(a, b))
            a = parent(a);
        return a;
    }

    // What the readers ask of a file, so that every walk upward ends.
    bool isWellOrdered() const {
        for (int node = 1; node <= count(); ++node) {
            if (parent(node) >= node)
                return false;
        }
        return true;
    }
};

} // namespace kavel
