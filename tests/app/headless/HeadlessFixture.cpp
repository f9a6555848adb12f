/*
 * Runs a script inside the test process and hands back what it printed. The script is fed to the
 * run as standard input through a string stream, which is why the arguments name "-" as the
 * script. The captured transcript is split into lines, and the lookups then compare whole lines.
 */
#include "tests/app/headless/HeadlessFixture.h"

#include "app/driver/Options.h"
#include "app/headless/HeadlessRun.h"

#include <algorithm>
#include <sstream>

namespace apptest {

bool RunResult::has(const std::string& line) const {
    return indexOf(line) >= 0;
}

int RunResult::indexOf(const std::string& line) const {
    auto found = std::find(out.begin(), out.end(), line);
    return found == out.end() ? -1 : static_cast<int>(found - out.begin());
}

std::vector<std::string> RunResult::jsonLines() const {
    std::vector<std::string> result;
    for (const std::string& line : out) {
        if (!line.empty() && line[0] == '{')
            result.push_back(line);
    }
    return result;
}

RunResult HeadlessFixture::runScript(const std::string& script, std::vector<std::string> extraArgs) {
    return runHeadlessScript(script, writableDir(), std::move(extraArgs));
}

RunResult runHeadlessScript(const std::string& script, const std::string& writable,
                            std::vector<std::string> extraArgs) {
    std::vector<std::string> args = {"--headless", "--script", "-", "--writable", writable};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::string error;
    std::optional<Options> options = Options::parse(args, error);
    EXPECT_TRUE(options) << error;
    RunResult result;
    // The EXPECT above does not stop the function, so refused options return here with status
    // still -1 and no lines.
    if (!options)
        return result;
    std::istringstream in(script);
    std::ostringstream out, err;
    result.status = runHeadless(*options, in, out, err);
    std::istringstream lines(out.str());
    // getline drops each newline and adds no empty line after the last: "a\nb\n" gives "a" and
    // "b".
    for (std::string line; std::getline(lines, line);)
        result.out.push_back(line);
    result.err = err.str();
    return result;
}

} // namespace apptest
