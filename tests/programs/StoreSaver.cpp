// Saves a counter into a store in the folder it is given, as the game saves
// its moves: each flush holds one more than the last, starting from what the
// store holds, and each counter is printed once its flush has returned.
// Given a count, it stops after that many saves and returns without
// LocalStore::reset(), as a tool reusing the framework may, while the sync
// worker is still busy; without one it saves until it is killed.
#include "platform/store/LocalStore.h"
#include "support/StoreSoak.h"

#include <cstdio>
#include <cstdlib>

using testing_support::StoreSoak;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: store_saver FOLDER [COUNT]\n");
        return 2;
    }
    const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : -1;
    platform::LocalStore::setFolder(argv[1]);
    const auto store = platform::LocalStore::getLocal(StoreSoak::STORE_NAME);
    std::int32_t counter = StoreSoak::counterIn(*store).value_or(0);
    if (counter < 0) {
        std::fprintf(stderr, "store_saver: the store does not hold together\n");
        return 1;
    }
    for (long n = 0; count < 0 || n < count; ++n) {
        StoreSoak::save(*store, ++counter);
        if (!store->flush()) {
            return 1;
        }
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
    return 0;
}
