/*
 * Checks which folder the game data path resolves to as environment variables and an explicit
 * override change. Variables are set through a scope guard, because they belong to the whole
 * process and would leak into other tests.
 */
#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// Puts an environment variable back as it was when the test ends.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // Copied at once, since setenv may invalidate the pointer getenv returned. An unset
        // variable leaves _old without a value, so it can be unset again.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Not copied: the name must outlive the guard, as the string literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, FollowsXdgDataHomeThenHomeThenTheOverride) {
    struct Case {
        const char* XdgDataHome;
        const char* Expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/torsigrid"},
        {nullptr, "/home/player/.local/share/torsigrid"},
        {"", "/home/player/.local/share/torsigrid"},
        {"relative/xdg", "/home/player/.local/share/torsigrid"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.XdgDataHome != nullptr ? c.XdgDataHome : "unset");
        // Restored at the end of each round, before the next case sets its own value. A relative
        // path is ignored and HOME is used instead.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.XdgDataHome);
        EXPECT_EQ(DataFolder::Path(), c.Expected);
        EXPECT_EQ(DataFolder::File("prefs.sqlite3"), std::string(c.Expected) + "/prefs.sqlite3");
    }
    DataFolder::SetPath("/tmp/chosen");
    EXPECT_EQ(DataFolder::Path(), "/tmp/chosen");
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/torsigrid");
}

} // namespace
} // namespace engine
