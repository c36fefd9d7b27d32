// A user's base for one measurement alone, so that nothing that one has learned counts in another.
#pragma once

#include <string>

namespace kavel::bench {

class FreshUserBase {
public:
    // An empty folder of its own among the temporary files.
    FreshUserBase();
    FreshUserBase(const FreshUserBase&) = delete;
    FreshUserBase& operator=(const FreshUserBase&) = delete;
    // Removes the folder with the files that the engine wrote into it.
    ~FreshUserBase();

    // The base name that the engine's configuration takes.
    std::string name() const { return folder_ + "USER"; }

private:
    std::string folder_;
};

} // namespace kavel::bench
